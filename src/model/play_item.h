// One entry of a window's play list: its kind code (TPlayItemType), caption,
// source, settings text and the shared display fields, a display schedule
// (play periods, owned and hooked), related plays (play items shown in
// another window while this one plays; owned, not hooked) and a touch-screen
// link. A new item has kind 0 and empty fields; its creator sets the kind and
// the kind's defaults.
//
// Events: setters fire OnChange, OnChange2, then OnModified, and only when the
// value changes; SetFontBold and SetFontItalic fire only OnModified; the three
// touch-screen setters fire nothing. Assign and loading from rows fire
// nothing. The XML form writes Booleans as "TRUE" and "FALSE".
#pragma once

#include "model/item_event.h"
#include "model/notifying_item.h"
#include "model/owned_list.h"
#include "model/period_list.h"
#include "model/play_period_item.h"

#include <QColor>
#include <QDomElement>
#include <QFont>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

namespace storage {
class TDataSet;
}

namespace model {

class TWindowItem;

class TPlayItem : public TNotifyingItem<TPlayItem> {
public:
    TPlayItem();
    ~TPlayItem() override;

    std::uint8_t PlayItemType() const { return values_.PlayItemType; }
    const QString &Caption() const { return values_.Caption; }
    const QString &FileName() const { return values_.FileName; }
    const QString &InternalText() const { return values_.InternalText; }
    std::uint8_t EntryEffect() const { return values_.EntryEffect; }
    int EntrySpeed() const { return values_.EntrySpeed; }
    std::uint8_t AspectRatio() const { return values_.AspectRatio; }
    int Orientation() const { return values_.Orientation; }
    std::uint8_t Align() const { return values_.Align; }
    const QString &FontName() const { return values_.FontName; }
    int FontSize() const { return values_.FontSize; }
    bool FontBold() const { return values_.FontBold; }
    bool FontItalic() const { return values_.FontItalic; }
    int FontColor() const { return values_.FontColor; }
    bool ShowOutline() const { return values_.ShowOutline; }
    int OutlineColor() const { return values_.OutlineColor; }
    std::uint8_t MoveDirection() const { return values_.MoveDirection; }
    int MoveSpeed() const { return values_.MoveSpeed; }
    int StayTime() const { return values_.StayTime; }
    std::uint8_t PlayTimeType() const { return values_.PlayTimeType; }
    int RepeatTimes() const { return values_.RepeatTimes; }
    int PlayTime() const { return values_.PlayTime; }
    std::uint8_t BackgroundMode() const { return values_.BackgroundMode; }
    int BackgroundColor1() const { return values_.BackgroundColor1; }
    int BackgroundColor2() const { return values_.BackgroundColor2; }
    int BackgroundColor3() const { return values_.BackgroundColor3; }
    const QString &BackgroundImage() const { return values_.BackgroundImage; }

    void SetPlayItemType(std::uint8_t value);
    void SetCaption(const QString &value);
    void SetFileName(const QString &value);
    void SetInternalText(const QString &value);
    void SetEntryEffect(std::uint8_t value);
    void SetEntrySpeed(int value);
    void SetAspectRatio(std::uint8_t value);
    void SetOrientation(int value);
    void SetAlign(std::uint8_t value);
    void SetFontName(const QString &value);
    void SetFontSize(int value);
    void SetFontBold(bool value);
    void SetFontItalic(bool value);
    void SetFontColor(int value);
    void SetShowOutline(bool value);
    void SetOutlineColor(int value);
    void SetMoveDirection(std::uint8_t value);
    void SetMoveSpeed(int value);
    void SetStayTime(int value);
    void SetPlayTimeType(std::uint8_t value);
    void SetRepeatTimes(int value);
    void SetPlayTime(int value);
    void SetBackgroundMode(std::uint8_t value);
    void SetBackgroundColor1(int value);
    void SetBackgroundColor2(int value);
    void SetBackgroundImage(const QString &value);
    // BackgroundColor3 has no setter: it is only loaded, copied, compared and saved.

    int RelatedPlayWindowIndex() const { return relatedPlayWindowIndex_; }
    void SetRelatedPlayWindowIndex(int value);

    const QString &RelatedTouchScreenType() const { return relatedTouchScreenType_; }
    const QString &RelatedTouchScreenFileName() const { return relatedTouchScreenFileName_; }
    int RelatedTouchScreenStayTime() const { return relatedTouchScreenStayTime_; }
    // "flash", "web" or empty (no link). Stored without any event.
    void SetRelatedTouchScreenType(const QString &value) { relatedTouchScreenType_ = value; }
    void SetRelatedTouchScreenFileName(const QString &value) { relatedTouchScreenFileName_ = value; }
    void SetRelatedTouchScreenStayTime(int value) { relatedTouchScreenStayTime_ = value; }

    int GetPeriodCount() const { return periods_.Count(); }
    TPlayPeriodItem *GetPeriod(int index) const { return periods_.Get(index); }
    int GetRelatedPlayCount() const { return relatedPlays_.Count(); }
    TPlayItem *GetRelatedPlay(int index) const { return relatedPlays_.Get(index); }

    // Frees the periods, then fires Modified.
    void ClearPeriods();
    // Hooks the period, appends it, fires Changed, then Modified.
    TPlayPeriodItem *AddPeriod(std::unique_ptr<TPlayPeriodItem> period);
    // Frees the related plays, then fires Modified.
    void ClearRelatedPlays();
    // Appends the play (not hooked), fires Changed, then Modified.
    TPlayItem *AddRelatedPlay(std::unique_ptr<TPlayItem> play);
    // Free without events.
    void FreePeriods() { periods_.Clear(); }
    void FreeRelatedPlays() { relatedPlays_.Clear(); }

    // Opens the edit dialog of the item's kind (TPlayEditOpeners) and returns
    // whether it was confirmed. A code that names no kind (0 included) shows
    // nothing and gives false; a kind whose dialog is not registered raises
    // EEditorMissing.
    bool Edit(QObject *owner, TWindowItem *window);

    // Deep copy of every field from PlayItemType to BackgroundImage, the
    // periods (hooked to this item), the related plays (recursively) and the
    // touch-screen link; RelatedPlayWindowIndex stays. Fires nothing.
    void Assign(const TPlayItem &source);
    // Equal fields from PlayItemType to BackgroundImage, periods pairwise and
    // related plays pairwise (recursively); RelatedPlayWindowIndex and the
    // touch-screen link are not compared.
    bool SameAs(const TPlayItem &other) const;

    // Font name, point size, bold and italic into `font`; FontColor (red in
    // the lowest byte) into `color`.
    void AssignToFont(QFont &font, QColor &color) const;

    // False without periods; else true when every period has a date range
    // that is over at `now` (a date-time day count). Without `now`: the
    // current local time.
    bool IsFinished(double now) const;
    bool IsFinished() const;

    // Reads the current row of `plays` (columns that older files lack keep
    // their defaults), its periods from `playPeriods` and its related plays
    // from `relatedPlays` (one row each, without periods or related plays of
    // their own), then moves `plays` to its next row. Fires nothing.
    void LoadFromDataSet(storage::TDataSet &plays, storage::TDataSet &playPeriods, storage::TDataSet &relatedPlays);
    // Appends and posts the item's row, its period rows and one row per
    // related play (whose own periods and related plays are not written).
    void SaveToDataSet(storage::TDataSet &plays, storage::TDataSet &playPeriods,
                       storage::TDataSet &relatedPlays) const;

    // Reads the fields present as child elements, then appends each
    // "playperiod" child as a new hooked period (Changed after each) and each
    // "relatedplay" child as a new related play; the item's existing periods
    // and related plays stay. Fires Changed and Modified at the end. A number
    // text that is not a number raises EConvertError ("entryspeed" reads 0
    // instead); a period or related play that fails is dropped.
    void LoadFromXml(const QDomElement &node);
    void SaveToXml(QDomElement &node) const;

private:
    struct Values {
        std::uint8_t PlayItemType = 0;
        QString Caption;
        QString FileName;
        QString InternalText;
        std::uint8_t EntryEffect = 0;
        int EntrySpeed = 0;
        std::uint8_t AspectRatio = 0;
        int Orientation = 0;
        std::uint8_t Align = 0;
        QString FontName;
        int FontSize = 0;
        bool FontBold = false;
        bool FontItalic = false;
        int FontColor = 0;
        bool ShowOutline = false;
        int OutlineColor = 0;
        std::uint8_t MoveDirection = 0;
        int MoveSpeed = 0;
        int StayTime = 0;
        std::uint8_t PlayTimeType = 0;
        int RepeatTimes = 0;
        int PlayTime = 0;
        std::uint8_t BackgroundMode = 0;
        int BackgroundColor1 = 0;
        int BackgroundColor2 = 0;
        int BackgroundColor3 = 0;
        QString BackgroundImage;

        bool operator==(const Values &) const = default;
    };

    void HookPeriod(TPlayPeriodItem *period);
    void ReadValues(const storage::TDataSet &table);
    void WriteValues(storage::TDataSet &table) const;
    void ReadTouchScreen(const storage::TDataSet &table);
    void WriteTouchScreen(storage::TDataSet &table) const;
    void LoadRelatedRow(storage::TDataSet &table);
    void SaveRelatedRow(storage::TDataSet &table) const;

    Values values_;
    TPeriodList<TPlayPeriodItem> periods_;
    int relatedPlayWindowIndex_ = 0;
    TOwnedList<TPlayItem> relatedPlays_;
    QString relatedTouchScreenType_;
    QString relatedTouchScreenFileName_;
    int relatedTouchScreenStayTime_ = 0;
};

}  // namespace model
