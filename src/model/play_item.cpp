/*
 * Holds the state of one play list entry and moves it between memory, table rows and XML. The
 * display fields sit in one struct that is copied and compared as a whole; periods, related plays
 * and the touch-screen link are handled beside it. Setters go through the base class's store rule
 * and fire events, while the row readers assign fields directly and stay silent. The row form
 * spreads an item over three tables joined by counts and row order, so items must be loaded in the
 * order they were saved.
 */
#include "model/play_item.h"

#include "core/date_time_text.h"
#include "model/data_set_columns.h"
#include "model/play_edit_openers.h"
#include "model/play_item_type.h"
#include "model/xml_elements.h"
#include "storage/data_set.h"

namespace model {

namespace {

// The spelling must stay "TRUE", since LoadFromXml passes that same text to its Boolean reader.
QString BoolText(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

}  // namespace

TPlayItem::TPlayItem() = default;

// Frees the periods first, then the related plays, each list from its last entry. Left to the
// members' own destruction, the related plays would go first, as they are declared later.
TPlayItem::~TPlayItem()
{
    periods_.Clear();
    relatedPlays_.Clear();
}

// In the Store setters the field already holds the new value when the events fire. Store deduces
// one type from both arguments, so a setter's parameter must have exactly the field's type: an int
// passed for a std::uint8_t field does not compile.
void TPlayItem::SetPlayItemType(std::uint8_t value) { Store(values_.PlayItemType, value); }
void TPlayItem::SetCaption(const QString &value) { Store(values_.Caption, value); }
void TPlayItem::SetFileName(const QString &value) { Store(values_.FileName, value); }
void TPlayItem::SetInternalText(const QString &value) { Store(values_.InternalText, value); }
void TPlayItem::SetEntryEffect(std::uint8_t value) { Store(values_.EntryEffect, value); }
void TPlayItem::SetEntrySpeed(int value) { Store(values_.EntrySpeed, value); }
void TPlayItem::SetAspectRatio(std::uint8_t value) { Store(values_.AspectRatio, value); }
void TPlayItem::SetOrientation(int value) { Store(values_.Orientation, value); }
void TPlayItem::SetAlign(std::uint8_t value) { Store(values_.Align, value); }
void TPlayItem::SetFontName(const QString &value) { Store(values_.FontName, value); }
void TPlayItem::SetFontSize(int value) { Store(values_.FontSize, value); }
void TPlayItem::SetFontBold(bool value) { StoreModifiedOnly(values_.FontBold, value); }
void TPlayItem::SetFontItalic(bool value) { StoreModifiedOnly(values_.FontItalic, value); }
void TPlayItem::SetFontColor(int value) { Store(values_.FontColor, value); }
void TPlayItem::SetShowOutline(bool value) { Store(values_.ShowOutline, value); }
void TPlayItem::SetOutlineColor(int value) { Store(values_.OutlineColor, value); }
void TPlayItem::SetMoveDirection(std::uint8_t value) { Store(values_.MoveDirection, value); }
void TPlayItem::SetMoveSpeed(int value) { Store(values_.MoveSpeed, value); }
void TPlayItem::SetStayTime(int value) { Store(values_.StayTime, value); }
void TPlayItem::SetPlayTimeType(std::uint8_t value) { Store(values_.PlayTimeType, value); }
void TPlayItem::SetRepeatTimes(int value) { Store(values_.RepeatTimes, value); }
void TPlayItem::SetPlayTime(int value) { Store(values_.PlayTime, value); }
void TPlayItem::SetBackgroundMode(std::uint8_t value) { Store(values_.BackgroundMode, value); }
void TPlayItem::SetBackgroundColor1(int value) { Store(values_.BackgroundColor1, value); }
void TPlayItem::SetBackgroundColor2(int value) { Store(values_.BackgroundColor2, value); }
void TPlayItem::SetBackgroundImage(const QString &value) { Store(values_.BackgroundImage, value); }
void TPlayItem::SetRelatedPlayWindowIndex(int value) { Store(relatedPlayWindowIndex_, value); }

// Binds both slots of the period to this item, so an edit of the period climbs as this item's own
// Modified or Changed. The period must not outlive the item; periods_ owning it ensures that.
void TPlayItem::HookPeriod(TPlayPeriodItem *period)
{
    HookModified(period->OnModified);
    HookChange(period->OnChange);
}

void TPlayItem::ClearPeriods()
{
    periods_.Clear();
    Modified();
}

TPlayPeriodItem *TPlayItem::AddPeriod(std::unique_ptr<TPlayPeriodItem> period)
{
    // The plain pointer is taken before the move empties `period`; it stays valid because the list
    // holds the same heap object. A null period is not allowed, as hooking dereferences it.
    TPlayPeriodItem *added = period.get();
    HookPeriod(added);
    periods_.Append(std::move(period));
    // Fired after the append, so a listener that counts the periods already sees the new one.
    Changed();
    Modified();
    return added;
}

void TPlayItem::ClearRelatedPlays()
{
    relatedPlays_.Clear();
    Modified();
}

TPlayItem *TPlayItem::AddRelatedPlay(std::unique_ptr<TPlayItem> play)
{
    TPlayItem *added = play.get();
    // Without a hook, a later edit of the related play fires that play's own events but does not
    // reach this item's.
    relatedPlays_.Append(std::move(play));
    Changed();
    Modified();
    return added;
}

bool TPlayItem::Edit(QObject *owner, TWindowItem *window)
{
    const std::uint8_t code = values_.PlayItemType;
    // A code outside the known kinds ends here quietly, while a known kind without an opener makes
    // Find raise below.
    if (!IsPlayItemType(code))
        return false;
    return TPlayEditOpeners::Registered().Find(code)(owner, window, this);
}

void TPlayItem::Assign(const TPlayItem &source)
{
    // Without this test the clears below would free the very periods and related plays that are to
    // be copied.
    if (&source == this)
        return;
    periods_.Clear();
    relatedPlays_.Clear();
    // A field added to the struct is copied here and compared in SameAs without further work, but
    // needs its own lines in ReadValues, WriteValues, SaveToXml and LoadFromXml.
    values_ = source.values_;
    for (int i = 0; i < source.periods_.Count(); ++i) {
        auto period = std::make_unique<TPlayPeriodItem>();
        period->Assign(*source.periods_.Get(i));
        // Hooked to this item, so editing the copy marks this item modified and leaves the source
        // alone. The hook comes after the copy, so no event of the copying could climb.
        HookPeriod(period.get());
        periods_.Append(std::move(period));
    }
    for (int i = 0; i < source.relatedPlays_.Count(); ++i) {
        auto play = std::make_unique<TPlayItem>();
        // The recursion ends at plays without related plays of their own.
        play->Assign(*source.relatedPlays_.Get(i));
        relatedPlays_.Append(std::move(play));
    }
    relatedTouchScreenType_ = source.relatedTouchScreenType_;
    relatedTouchScreenFileName_ = source.relatedTouchScreenFileName_;
    relatedTouchScreenStayTime_ = source.relatedTouchScreenStayTime_;
}

bool TPlayItem::SameAs(const TPlayItem &other) const
{
    if (!(values_ == other.values_))
        return false;
    // The counts must match before the pairwise loops, because Get on the shorter list would raise
    // EListError.
    if (periods_.Count() != other.periods_.Count() || relatedPlays_.Count() != other.relatedPlays_.Count())
        return false;
    // Compared by position, so the same periods in another order count as different: A, B against
    // B, A gives false when A and B differ.
    for (int i = 0; i < periods_.Count(); ++i) {
        if (!periods_.Get(i)->SameAs(*other.periods_.Get(i)))
            return false;
    }
    for (int i = 0; i < relatedPlays_.Count(); ++i) {
        if (!relatedPlays_.Get(i)->SameAs(*other.relatedPlays_.Get(i)))
            return false;
    }
    return true;
}

void TPlayItem::AssignToFont(QFont &font, QColor &color) const
{
    font.setFamily(values_.FontName);
    // QFont takes only point sizes above zero, so a size of 0, the default of a new item, leaves
    // the font's own size in place.
    if (values_.FontSize > 0)
        font.setPointSize(values_.FontSize);
    font.setBold(values_.FontBold);
    font.setItalic(values_.FontItalic);
    const int value = values_.FontColor;
    // Unpacks one byte per channel from the low end: 0x00FF8040 gives red 0x40 (64), green 0x80
    // (128) and blue 0xFF (255). The top byte is masked away.
    color = QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

bool TPlayItem::IsFinished(double now) const
{
    // One period that is not over is enough for false: with ranges ending on day 10 and day 20,
    // day 15 gives false and day 25 gives true.
    return periods_.AllOver(now);
}

bool TPlayItem::IsFinished() const
{
    // The clock is read once, so the periods are all tested against the same instant.
    return IsFinished(core::NowDays());
}

// Reads the current row without moving on; the caller advances the table once it has taken its
// other columns.
void TPlayItem::ReadValues(const storage::TDataSet &table)
{
    // Files of older versions lack some columns; only the kind and the
    // caption are always there.
    values_.PlayItemType = ReadByte(table, "playitemtype");
    values_.Caption = ReadText(table, "caption");
    // From here on a missing column leaves the field as it was, which is the struct's default for
    // an item just created.
    if (HasColumn(table, "filename"))
        values_.FileName = ReadText(table, "filename");
    if (HasColumn(table, "internaltext"))
        values_.InternalText = ReadText(table, "internaltext");
    if (HasColumn(table, "entryeffect"))
        values_.EntryEffect = ReadByte(table, "entryeffect");
    if (HasColumn(table, "entryspeed"))
        values_.EntrySpeed = ReadInteger(table, "entryspeed");
    if (HasColumn(table, "aspectratio"))
        values_.AspectRatio = ReadByte(table, "aspectratio");
    if (HasColumn(table, "orientation"))
        values_.Orientation = ReadInteger(table, "orientation");
    if (HasColumn(table, "align"))
        values_.Align = ReadByte(table, "align");
    if (HasColumn(table, "fontname"))
        values_.FontName = ReadText(table, "fontname");
    if (HasColumn(table, "fontsize"))
        values_.FontSize = ReadInteger(table, "fontsize");
    if (HasColumn(table, "fontbold"))
        values_.FontBold = ReadBoolean(table, "fontbold");
    if (HasColumn(table, "fontitalic"))
        values_.FontItalic = ReadBoolean(table, "fontitalic");
    if (HasColumn(table, "fontcolor"))
        values_.FontColor = ReadInteger(table, "fontcolor");
    if (HasColumn(table, "showoutline"))
        values_.ShowOutline = ReadBoolean(table, "showoutline");
    if (HasColumn(table, "outlinecolor"))
        values_.OutlineColor = ReadInteger(table, "outlinecolor");
    if (HasColumn(table, "movedirection"))
        values_.MoveDirection = ReadByte(table, "movedirection");
    if (HasColumn(table, "movespeed"))
        values_.MoveSpeed = ReadInteger(table, "movespeed");
    if (HasColumn(table, "staytime"))
        values_.StayTime = ReadInteger(table, "staytime");
    if (HasColumn(table, "playtimetype"))
        values_.PlayTimeType = ReadByte(table, "playtimetype");
    if (HasColumn(table, "repeattimes"))
        values_.RepeatTimes = ReadInteger(table, "repeattimes");
    if (HasColumn(table, "playtime"))
        values_.PlayTime = ReadInteger(table, "playtime");
    if (HasColumn(table, "backgroundmode"))
        values_.BackgroundMode = ReadByte(table, "backgroundmode");
    if (HasColumn(table, "backgroundcolor1"))
        values_.BackgroundColor1 = ReadInteger(table, "backgroundcolor1");
    if (HasColumn(table, "backgroundcolor2"))
        values_.BackgroundColor2 = ReadInteger(table, "backgroundcolor2");
    if (HasColumn(table, "backgroundcolor3"))
        values_.BackgroundColor3 = ReadInteger(table, "backgroundcolor3");
    if (HasColumn(table, "backgroundimage"))
        values_.BackgroundImage = ReadText(table, "backgroundimage");
}

// Fills the row the caller has opened with Append and will close with Post. The column names must
// match ReadValues exactly: a guarded column under another name would read as missing, and its
// value would be lost without an error.
void TPlayItem::WriteValues(storage::TDataSet &table) const
{
    WriteInteger(table, "playitemtype", values_.PlayItemType);
    WriteText(table, "caption", values_.Caption);
    WriteText(table, "filename", values_.FileName);
    WriteText(table, "internaltext", values_.InternalText);
    WriteInteger(table, "entryeffect", values_.EntryEffect);
    WriteInteger(table, "entryspeed", values_.EntrySpeed);
    WriteInteger(table, "aspectratio", values_.AspectRatio);
    WriteInteger(table, "orientation", values_.Orientation);
    WriteInteger(table, "align", values_.Align);
    WriteText(table, "fontname", values_.FontName);
    WriteInteger(table, "fontsize", values_.FontSize);
    WriteBoolean(table, "fontbold", values_.FontBold);
    WriteBoolean(table, "fontitalic", values_.FontItalic);
    WriteInteger(table, "fontcolor", values_.FontColor);
    WriteBoolean(table, "showoutline", values_.ShowOutline);
    WriteInteger(table, "outlinecolor", values_.OutlineColor);
    WriteInteger(table, "movedirection", values_.MoveDirection);
    WriteInteger(table, "movespeed", values_.MoveSpeed);
    WriteInteger(table, "staytime", values_.StayTime);
    WriteInteger(table, "playtimetype", values_.PlayTimeType);
    WriteInteger(table, "repeattimes", values_.RepeatTimes);
    WriteInteger(table, "playtime", values_.PlayTime);
    WriteInteger(table, "backgroundmode", values_.BackgroundMode);
    WriteInteger(table, "backgroundcolor1", values_.BackgroundColor1);
    WriteInteger(table, "backgroundcolor2", values_.BackgroundColor2);
    WriteInteger(table, "backgroundcolor3", values_.BackgroundColor3);
    WriteText(table, "backgroundimage", values_.BackgroundImage);
}

// Serves rows of both the plays and the related plays. The link is kept outside values_, so the
// row readers must call this in addition to ReadValues.
void TPlayItem::ReadTouchScreen(const storage::TDataSet &table)
{
    if (HasColumn(table, "relatedtouchscreentype"))
        relatedTouchScreenType_ = ReadText(table, "relatedtouchscreentype");
    if (HasColumn(table, "relatedtouchscreenfilename"))
        relatedTouchScreenFileName_ = ReadText(table, "relatedtouchscreenfilename");
    if (HasColumn(table, "relatedtouchscreenstaytime"))
        relatedTouchScreenStayTime_ = ReadInteger(table, "relatedtouchscreenstaytime");
}

void TPlayItem::WriteTouchScreen(storage::TDataSet &table) const
{
    WriteText(table, "relatedtouchscreentype", relatedTouchScreenType_);
    WriteText(table, "relatedtouchscreenfilename", relatedTouchScreenFileName_);
    WriteInteger(table, "relatedtouchscreenstaytime", relatedTouchScreenStayTime_);
}

// Entries read are appended to the lists already held. The rows in the other two tables are found
// by position alone: with period counts 2 and 1, the first play takes period rows 1 and 2 and the
// second takes row 3.
void TPlayItem::LoadFromDataSet(storage::TDataSet &plays, storage::TDataSet &playPeriods,
                                storage::TDataSet &relatedPlays)
{
    ReadValues(plays);
    const int periodCount = HasColumn(plays, "playperiodcount") ? ReadInteger(plays, "playperiodcount") : 0;
    periods_.LoadFromDataSet(playPeriods, periodCount, "playperiod",
                             [this](TPlayPeriodItem *period) { HookPeriod(period); });
    if (HasColumn(plays, "relatedplaywindowindex"))
        relatedPlayWindowIndex_ = ReadInteger(plays, "relatedplaywindowindex");
    const int relatedCount =
        HasColumn(plays, "relatedplayplaycount") ? ReadInteger(plays, "relatedplayplaycount") : 0;
    for (int i = 0; i < relatedCount; ++i) {
        // Checked before each row, so a count larger than the rows left is reported under this
        // table's name.
        RequireRow(relatedPlays, "relatedplayplay");
        auto play = std::make_unique<TPlayItem>();
        play->LoadRelatedRow(relatedPlays);
        relatedPlays_.Append(std::move(play));
    }
    ReadTouchScreen(plays);
    // Must come last: the counts, the window index and the touch-screen columns above are read
    // from the current row of `plays`.
    plays.Next();
}

// Ignores the two count columns, so it looks for no periods or related plays of a related play. It
// moves the table on itself, which lets the caller's loop take consecutive rows.
void TPlayItem::LoadRelatedRow(storage::TDataSet &table)
{
    ReadValues(table);
    if (HasColumn(table, "relatedplaywindowindex"))
        relatedPlayWindowIndex_ = ReadInteger(table, "relatedplaywindowindex");
    ReadTouchScreen(table);
    table.Next();
}

void TPlayItem::SaveToDataSet(storage::TDataSet &plays, storage::TDataSet &playPeriods,
                              storage::TDataSet &relatedPlays) const
{
    plays.Append();
    WriteValues(plays);
    // LoadFromDataSet uses the counts to cut this item's rows out of the other tables, so each
    // must equal the number of rows written there.
    WriteInteger(plays, "playperiodcount", periods_.Count());
    periods_.SaveToDataSet(playPeriods);
    WriteInteger(plays, "relatedplaywindowindex", relatedPlayWindowIndex_);
    WriteInteger(plays, "relatedplayplaycount", relatedPlays_.Count());
    for (int i = 0; i < relatedPlays_.Count(); ++i)
        relatedPlays_.Get(i)->SaveRelatedRow(relatedPlays);
    WriteTouchScreen(plays);
    plays.Post();
}

void TPlayItem::SaveRelatedRow(storage::TDataSet &table) const
{
    // The related-play table has no place for a related play's own periods
    // and related plays: they are not written, and both counts are 0.
    table.Append();
    WriteValues(table);
    WriteInteger(table, "playperiodcount", 0);
    WriteInteger(table, "relatedplaywindowindex", relatedPlayWindowIndex_);
    WriteInteger(table, "relatedplayplaycount", 0);
    WriteTouchScreen(table);
    table.Post();
}

void TPlayItem::SaveToXml(QDomElement &node) const
{
    AddTextElement(node, "playitemtype", QString::number(values_.PlayItemType));
    AddTextElement(node, "caption", values_.Caption);
    AddTextElement(node, "filename", values_.FileName);
    AddTextElement(node, "internaltext", values_.InternalText);
    AddTextElement(node, "entryeffect", QString::number(values_.EntryEffect));
    AddTextElement(node, "entryspeed", QString::number(values_.EntrySpeed));
    AddTextElement(node, "aspectratio", QString::number(values_.AspectRatio));
    AddTextElement(node, "orientation", QString::number(values_.Orientation));
    AddTextElement(node, "align", QString::number(values_.Align));
    AddTextElement(node, "fontname", values_.FontName);
    AddTextElement(node, "fontsize", QString::number(values_.FontSize));
    AddTextElement(node, "fontbold", BoolText(values_.FontBold));
    AddTextElement(node, "fontitalic", BoolText(values_.FontItalic));
    AddTextElement(node, "fontcolor", QString::number(values_.FontColor));
    AddTextElement(node, "showoutline", BoolText(values_.ShowOutline));
    AddTextElement(node, "outlinecolor", QString::number(values_.OutlineColor));
    AddTextElement(node, "movedirection", QString::number(values_.MoveDirection));
    AddTextElement(node, "movespeed", QString::number(values_.MoveSpeed));
    AddTextElement(node, "staytime", QString::number(values_.StayTime));
    AddTextElement(node, "playtimetype", QString::number(values_.PlayTimeType));
    AddTextElement(node, "repeattimes", QString::number(values_.RepeatTimes));
    AddTextElement(node, "playtime", QString::number(values_.PlayTime));
    AddTextElement(node, "backgroundmode", QString::number(values_.BackgroundMode));
    AddTextElement(node, "backgroundcolor1", QString::number(values_.BackgroundColor1));
    AddTextElement(node, "backgroundcolor2", QString::number(values_.BackgroundColor2));
    AddTextElement(node, "backgroundcolor3", QString::number(values_.BackgroundColor3));
    AddTextElement(node, "backgroundimage", values_.BackgroundImage);
    // LoadFromXml looks for the list under this name and takes each child element in it as one
    // entry, whatever the child's tag.
    AddListElement(node, "playperiod", "playperiod", periods_);
    AddListElement(node, "relatedplay", "relatedplay", relatedPlays_);
    AddTextElement(node, "relatedtouchscreentype", relatedTouchScreenType_);
    AddTextElement(node, "relatedtouchscreenfilename", relatedTouchScreenFileName_);
    AddTextElement(node, "relatedtouchscreenstaytime", QString::number(relatedTouchScreenStayTime_));
}

void TPlayItem::LoadFromXml(const QDomElement &node)
{
    // The readers take the fields by reference, so no setter event fires for a single value. If
    // one raises, the values read before it stay and the closing events do not fire.
    ReadElementInteger(node, "playitemtype", values_.PlayItemType);
    ReadElementText(node, "caption", values_.Caption);
    ReadElementText(node, "filename", values_.FileName);
    ReadElementText(node, "internaltext", values_.InternalText);
    ReadElementInteger(node, "entryeffect", values_.EntryEffect);
    ReadElementIntegerOrZero(node, "entryspeed", values_.EntrySpeed);
    ReadElementInteger(node, "aspectratio", values_.AspectRatio);
    ReadElementInteger(node, "orientation", values_.Orientation);
    ReadElementInteger(node, "align", values_.Align);
    ReadElementText(node, "fontname", values_.FontName);
    ReadElementInteger(node, "fontsize", values_.FontSize);
    ReadElementBoolean(node, "fontbold", "TRUE", values_.FontBold);
    ReadElementBoolean(node, "fontitalic", "TRUE", values_.FontItalic);
    ReadElementInteger(node, "fontcolor", values_.FontColor);
    ReadElementBoolean(node, "showoutline", "TRUE", values_.ShowOutline);
    ReadElementInteger(node, "outlinecolor", values_.OutlineColor);
    ReadElementInteger(node, "movedirection", values_.MoveDirection);
    ReadElementInteger(node, "movespeed", values_.MoveSpeed);
    ReadElementInteger(node, "staytime", values_.StayTime);
    ReadElementInteger(node, "playtimetype", values_.PlayTimeType);
    ReadElementInteger(node, "repeattimes", values_.RepeatTimes);
    ReadElementInteger(node, "playtime", values_.PlayTime);
    ReadElementInteger(node, "backgroundmode", values_.BackgroundMode);
    ReadElementInteger(node, "backgroundcolor1", values_.BackgroundColor1);
    ReadElementInteger(node, "backgroundcolor2", values_.BackgroundColor2);
    ReadElementInteger(node, "backgroundcolor3", values_.BackgroundColor3);
    ReadElementText(node, "backgroundimage", values_.BackgroundImage);
    const QDomElement periods = ChildElement(node, "playperiod");
    // A null element has no first child, so the loop is skipped when there is no list. Text and
    // comments between the child elements are passed over.
    for (QDomElement child = periods.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto period = std::make_unique<TPlayPeriodItem>();
        period->LoadFromXml(child);
        // Bound only after the period has read itself, so no event of its loading climbs; the
        // Changed below announces it instead.
        HookPeriod(period.get());
        periods_.Append(std::move(period));
        // Fires while the related plays are still unread, so listeners see only the periods read
        // so far. Three periods give four Changed in all, counting the closing one, but a single
        // Modified.
        Changed();
    }
    const QDomElement related = ChildElement(node, "relatedplay");
    for (QDomElement child = related.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto play = std::make_unique<TPlayItem>();
        // Reads the related play in full, its own periods and related plays included, which the
        // row form does not do.
        play->LoadFromXml(child);
        relatedPlays_.Append(std::move(play));
    }
    ReadElementText(node, "relatedtouchscreentype", relatedTouchScreenType_);
    ReadElementText(node, "relatedtouchscreenfilename", relatedTouchScreenFileName_);
    ReadElementInteger(node, "relatedtouchscreenstaytime", relatedTouchScreenStayTime_);
    Changed();
    Modified();
}

}  // namespace model
