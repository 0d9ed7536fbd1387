// A timed spot of a window: a video, Flash, picture or text file shown
// within its own display periods (owned, hooked). The spot's only event is
// OnChange, which its window turns into OnSpotChanged and the window's
// Modified; the spot setters fire OnChange only, and only on a change.
#pragma once

#include "model/item.h"
#include "model/item_event.h"
#include "model/period_list.h"
#include "model/spot_period_item.h"

#include <QDomElement>
#include <QString>
#include <cstdint>
#include <memory>

namespace storage {
class TDataSet;
}

namespace model {

class TSpotItem : public TItem {
public:
    TSpotItem();
    ~TSpotItem() override;

    // 1 video file, 2 Flash file, 3 picture file, 4 text file; 0 until set.
    std::uint8_t SpotItemType() const { return spotItemType_; }
    const QString &Caption() const { return caption_; }
    const QString &FileName() const { return fileName_; }
    int EntryEffect() const { return entryEffect_; }
    int EntrySpeed() const { return entrySpeed_; }
    // Milliseconds.
    int StayTime() const { return stayTime_; }
    int RepeatTimes() const { return repeatTimes_; }
    std::uint8_t AspectRatio() const { return aspectRatio_; }

    void SetSpotItemType(std::uint8_t value);
    void SetCaption(const QString &value);
    void SetFileName(const QString &value);
    void SetEntryEffect(int value);
    void SetEntrySpeed(int value);
    void SetStayTime(int value);
    void SetRepeatTimes(int value);
    void SetAspectRatio(std::uint8_t value);

    int GetPeriodCount() const { return periods_.Count(); }
    TSpotPeriodItem *GetPeriod(int index) const { return periods_.Get(index); }
    // Frees the periods, then fires Changed.
    void ClearPeriods();
    // Hooks the period's OnModified, appends it, fires Changed.
    TSpotPeriodItem *AddPeriod(std::unique_ptr<TSpotPeriodItem> period);

    // Opens the dialog of the spot's kind (1, 2 or 3) with no owner; true when
    // confirmed. Any other kind raises ESpotTypeError "Wrong spot info type. %d".
    bool Edit();

    // True when the spot has periods and each has a date range lying wholly
    // ahead of `now` (day count); false without periods.
    bool IsComing(double now) const;
    bool IsComing() const;
    // True when the spot has periods and each has a date range that is over.
    bool IsFinished(double now) const;
    bool IsFinished() const;

    // Reads the current spot row and its periods from `spotPeriods`, then
    // moves `spots` to its next row. Fires nothing.
    void LoadFromDataSet(storage::TDataSet &spots, storage::TDataSet &spotPeriods);
    void SaveToDataSet(storage::TDataSet &spots, storage::TDataSet &spotPeriods) const;

    // Reads the values present (a number text that is not a number reads 0),
    // appends each "spotperiod" child as a hooked period without an event,
    // then fires Changed.
    void LoadFromXml(const QDomElement &node);
    void SaveToXml(QDomElement &node) const;

    void Changed();

    TItemNotifyEvent OnChange;

private:
    template <class T>
    void Store(T &field, const T &value);
    void HandlePeriodModified(TItem *sender);

    std::uint8_t spotItemType_ = 0;
    QString caption_;
    QString fileName_;
    int entryEffect_ = 0;
    int entrySpeed_ = 0;
    int stayTime_ = 0;
    int repeatTimes_ = 0;
    std::uint8_t aspectRatio_ = 0;
    TPeriodList<TSpotPeriodItem> periods_;
};

}  // namespace model
