/*
 * Holds a spot's values and its periods, and moves them between memory, the spot tables and XML.
 * Setters go through Store, and a change to a hooked period arrives at HandlePeriodModified; both
 * end in Changed, which fires OnChange, the one event raised here. The table loader assigns the
 * members directly and fires nothing, while the XML loader fires once at the end. Whether the spot
 * is still ahead or already over is decided by its periods alone.
 */
#include "model/spot_item.h"

#include "core/date_time_text.h"
#include "model/item_edit_dialogs.h"
#include "model/model_errors.h"
#include "model/xml_elements.h"
#include "model/data_set_columns.h"
#include "storage/data_set.h"

namespace model {

TSpotItem::TSpotItem() = default;

TSpotItem::~TSpotItem() = default;

// Setting an equal value returns early, so listeners hear of real changes only.
template <class T>
void TSpotItem::Store(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Changed();
}

void TSpotItem::SetSpotItemType(std::uint8_t value) { Store(spotItemType_, value); }
void TSpotItem::SetCaption(const QString &value) { Store(caption_, value); }
void TSpotItem::SetFileName(const QString &value) { Store(fileName_, value); }
void TSpotItem::SetEntryEffect(int value) { Store(entryEffect_, value); }
void TSpotItem::SetEntrySpeed(int value) { Store(entrySpeed_, value); }
void TSpotItem::SetStayTime(int value) { Store(stayTime_, value); }
void TSpotItem::SetRepeatTimes(int value) { Store(repeatTimes_, value); }
void TSpotItem::SetAspectRatio(std::uint8_t value) { Store(aspectRatio_, value); }

void TSpotItem::Changed() { OnChange(this, this); }

// Which period changed is not passed on; listeners learn only that the spot did.
void TSpotItem::HandlePeriodModified(TItem *) { Changed(); }

// Fires even when the list was already empty.
void TSpotItem::ClearPeriods()
{
    periods_.Clear();
    Changed();
}

TSpotPeriodItem *TSpotItem::AddPeriod(std::unique_ptr<TSpotPeriodItem> period)
{
    TSpotPeriodItem *added = period.get();
    // Bound to this object's address, so the spot must stay where it is for as long as the period
    // can fire.
    added->OnModified.Bind(this, &TSpotItem::HandlePeriodModified);
    periods_.Append(std::move(period));
    Changed();
    return added;
}

bool TSpotItem::Edit()
{
    // The type doubles as the dialog kind, so the range is checked before the cast: 1, 2 and 3
    // open a dialog, while 0 or 4 throws before one is opened.
    if (spotItemType_ < 1 || spotItemType_ > 3)
        throw ESpotTypeError(QStringLiteral("Wrong spot info type. %1").arg(spotItemType_));
    return TItemEditDialogs::ExecuteSpotEditForm(static_cast<TItemEditDialogs::SpotDialogKind>(spotItemType_),
                                                 this);
}

// Not the opposite of IsFinished: with one period over and another still ahead, neither holds for
// all periods, so both answer false.
bool TSpotItem::IsComing(double now) const
{
    return periods_.AllAhead(now);
}

// The clock is read once, so all periods are judged against the same moment.
bool TSpotItem::IsComing() const { return IsComing(core::NowDays()); }

bool TSpotItem::IsFinished(double now) const
{
    return periods_.AllOver(now);
}

bool TSpotItem::IsFinished() const { return IsFinished(core::NowDays()); }

void TSpotItem::LoadFromDataSet(storage::TDataSet &spots, storage::TDataSet &spotPeriods)
{
    spotItemType_ = ReadByte(spots, "spotitemtype");
    caption_ = ReadText(spots, "caption");
    fileName_ = ReadText(spots, "filename");
    entryEffect_ = ReadInteger(spots, "entryeffect");
    entrySpeed_ = ReadInteger(spots, "entryspeed");
    stayTime_ = ReadInteger(spots, "staytime");
    repeatTimes_ = ReadInteger(spots, "repeattimes");
    aspectRatio_ = ReadByte(spots, "aspectratio");
    // Read while the spot's row is still current. A count of 2 takes two rows from the period
    // table, which must stand at this spot's first period.
    const int periodCount = ReadInteger(spots, "spotperiodcount");
    periods_.LoadFromDataSet(spotPeriods, periodCount, "spotperiod", [this](TSpotPeriodItem *period) {
        period->OnModified.Bind(this, &TSpotItem::HandlePeriodModified);
    });
    // Leaves the table on the next spot's row, so a caller can load spots one after another.
    spots.Next();
}

void TSpotItem::SaveToDataSet(storage::TDataSet &spots, storage::TDataSet &spotPeriods) const
{
    spots.Append();
    WriteInteger(spots, "spotitemtype", spotItemType_);
    WriteText(spots, "caption", caption_);
    WriteText(spots, "filename", fileName_);
    WriteInteger(spots, "entryeffect", entryEffect_);
    WriteInteger(spots, "entryspeed", entrySpeed_);
    WriteInteger(spots, "staytime", stayTime_);
    WriteInteger(spots, "repeattimes", repeatTimes_);
    WriteInteger(spots, "aspectratio", aspectRatio_);
    // The period rows get no key to the spot here; this count is what tells the loader how many
    // belong to it.
    WriteInteger(spots, "spotperiodcount", periods_.Count());
    spots.Post();
    periods_.SaveToDataSet(spotPeriods);
}

void TSpotItem::SaveToXml(QDomElement &node) const
{
    // XML names are case-sensitive, so this mixed-case spelling must match the one in LoadFromXml.
    AddTextElement(node, "SpotItemtype", QString::number(spotItemType_));
    AddTextElement(node, "caption", caption_);
    AddTextElement(node, "filename", fileName_);
    AddTextElement(node, "entryeffect", QString::number(entryEffect_));
    AddTextElement(node, "entryspeed", QString::number(entrySpeed_));
    AddTextElement(node, "staytime", QString::number(stayTime_));
    AddTextElement(node, "repeattimes", QString::number(repeatTimes_));
    AddTextElement(node, "aspectratio", QString::number(aspectRatio_));
    AddListElement(node, "spotperiod", "spotperiod", periods_);
}

void TSpotItem::LoadFromXml(const QDomElement &node)
{
    ReadElementIntegerOrZero(node, "SpotItemtype", spotItemType_);
    ReadElementText(node, "caption", caption_);
    ReadElementText(node, "filename", fileName_);
    ReadElementIntegerOrZero(node, "entryeffect", entryEffect_);
    ReadElementIntegerOrZero(node, "entryspeed", entrySpeed_);
    ReadElementIntegerOrZero(node, "staytime", stayTime_);
    ReadElementIntegerOrZero(node, "repeattimes", repeatTimes_);
    ReadElementIntegerOrZero(node, "aspectratio", aspectRatio_);
    const QDomElement periods = ChildElement(node, "spotperiod");
    for (QDomElement child = periods.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // Appended before it is read, as the window's readers expect; a
        // period that fails to read is taken out again.
        auto owned = std::make_unique<TSpotPeriodItem>();
        TSpotPeriodItem *period = owned.get();
        const int index = periods_.Append(std::move(owned));
        try {
            period->LoadFromXml(child);
        } catch (...) {
            // The returned owner is dropped at once, which frees the period. The error then skips
            // the final Changed, though the values read so far stay.
            periods_.Take(index);
            throw;
        }
        // Bound after reading, so the period's own loading does not fire OnChange for the spot.
        period->OnModified.Bind(this, &TSpotItem::HandlePeriodModified);
    }
    Changed();
}

}  // namespace model
