/*
 * Holds one period, made of a date range, date filters and a time range, stores it as a table row
 * or as XML, and tells whether it lies behind or ahead of a given moment. The setters all go
 * through Store, which fires OnChange and then OnModified when a value differs. AssignValues and
 * LoadFromDataSet fire nothing, while LoadFromXml fires both once at its end. Dates and times are
 * kept as doubles counted in days.
 */
#include "model/custom_period_item.h"

#include "core/date_time_text.h"
#include "model/data_set_columns.h"
#include "model/day_count.h"
#include "model/xml_elements.h"
#include "storage/data_set.h"

namespace model {

TCustomPeriodItem::TCustomPeriodItem()
{
    startDate_ = DayOf(core::NowDays());
    // Copied rather than read from the clock again, so both dates name the same day even when the
    // period is created around midnight.
    stopDate_ = startDate_;
}

// The field is set before the events fire, so handlers read the new value, and setting an equal
// value stays silent. Doubles are compared exactly, so the smallest difference counts as a change.
template <class T>
void TCustomPeriodItem::Store(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    Changed();
    Modified();
}

void TCustomPeriodItem::SetDateType(std::uint8_t value) { Store(dateType_, value); }
void TCustomPeriodItem::SetStartDate(double value) { Store(startDate_, value); }
void TCustomPeriodItem::SetStopDate(double value) { Store(stopDate_, value); }
void TCustomPeriodItem::SetDateFilterType(std::uint8_t value) { Store(dateFilterType_, value); }
void TCustomPeriodItem::SetDateFilterWeek(const QString &value) { Store(dateFilterWeek_, value); }
void TCustomPeriodItem::SetDateFilterMonth(const QString &value) { Store(dateFilterMonth_, value); }
void TCustomPeriodItem::SetTimeType(std::uint8_t value) { Store(timeType_, value); }
void TCustomPeriodItem::SetStartTime(double value) { Store(startTime_, value); }
void TCustomPeriodItem::SetStopTime(double value) { Store(stopTime_, value); }

void TCustomPeriodItem::Changed() { OnChange(this); }
void TCustomPeriodItem::Modified() { OnModified(this); }

// Copies the values but not the event bindings, so this period keeps its own listeners; a caller
// that wants them told calls Changed and Modified itself. A new field has to be added here, in
// SameValues and in the four load and save methods.
void TCustomPeriodItem::AssignValues(const TCustomPeriodItem &source)
{
    dateType_ = source.dateType_;
    startDate_ = source.startDate_;
    stopDate_ = source.stopDate_;
    dateFilterType_ = source.dateFilterType_;
    dateFilterWeek_ = source.dateFilterWeek_;
    dateFilterMonth_ = source.dateFilterMonth_;
    timeType_ = source.timeType_;
    startTime_ = source.startTime_;
    stopTime_ = source.stopTime_;
}

// Dates are compared as stored, so two periods that stop on the same day but with different day
// fractions are not the same, although IsOver compares only the days.
bool TCustomPeriodItem::SameValues(const TCustomPeriodItem &other) const
{
    return dateType_ == other.dateType_ && startDate_ == other.startDate_ && stopDate_ == other.stopDate_
        && dateFilterType_ == other.dateFilterType_ && dateFilterWeek_ == other.dateFilterWeek_
        && dateFilterMonth_ == other.dateFilterMonth_ && timeType_ == other.timeType_
        && startTime_ == other.startTime_ && stopTime_ == other.stopTime_;
}

void TCustomPeriodItem::LoadFromDataSet(storage::TDataSet &table)
{
    dateType_ = ReadByte(table, "datetype");
    startDate_ = ReadDateTime(table, "startdate");
    stopDate_ = ReadDateTime(table, "stopdate");
    dateFilterType_ = ReadByte(table, "datefiltertype");
    dateFilterWeek_ = ReadText(table, "datefilterweek");
    dateFilterMonth_ = ReadText(table, "datefiltermonth");
    timeType_ = ReadByte(table, "timetype");
    startTime_ = ReadDateTime(table, "starttime");
    stopTime_ = ReadDateTime(table, "stoptime");
    // Moving on lets the caller read successive periods by repeated calls. If a column fails to
    // read, the table stays on this row and the fields before it already have their new values.
    table.Next();
}

void TCustomPeriodItem::SaveToDataSet(storage::TDataSet &table) const
{
    table.Append();
    WriteInteger(table, "datetype", dateType_);
    WriteDateTime(table, "startdate", startDate_);
    WriteDateTime(table, "stopdate", stopDate_);
    WriteInteger(table, "datefiltertype", dateFilterType_);
    WriteText(table, "datefilterweek", dateFilterWeek_);
    WriteText(table, "datefiltermonth", dateFilterMonth_);
    WriteInteger(table, "timetype", timeType_);
    WriteDateTime(table, "starttime", startTime_);
    WriteDateTime(table, "stoptime", stopTime_);
    table.Post();
}

void TCustomPeriodItem::LoadFromXml(const QDomElement &node)
{
    ReadElementInteger(node, "datetype", dateType_);
    ReadElementFloat(node, "startdate", startDate_);
    ReadElementFloat(node, "stopdate", stopDate_);
    ReadElementInteger(node, "datefiltertype", dateFilterType_);
    ReadElementText(node, "datefilterweek", dateFilterWeek_);
    ReadElementText(node, "datefiltermonth", dateFilterMonth_);
    ReadElementInteger(node, "timetype", timeType_);
    ReadElementFloat(node, "starttime", startTime_);
    ReadElementFloat(node, "stoptime", stopTime_);
    // Fired once after the last field, and even if nothing differs, so that listeners see the
    // complete period. Going through the setters would show them half-read states.
    Changed();
    Modified();
}

void TCustomPeriodItem::SaveToXml(QDomElement &node) const
{
    // QString::number takes the byte as an integer, so type 1 is written as the digit "1" and not
    // as a character. The dates below are written as day numbers, not as calendar text.
    AddTextElement(node, "datetype", QString::number(dateType_));
    AddTextElement(node, "startdate", core::FloatToStr(startDate_));
    AddTextElement(node, "stopdate", core::FloatToStr(stopDate_));
    AddTextElement(node, "datefiltertype", QString::number(dateFilterType_));
    AddTextElement(node, "datefilterweek", dateFilterWeek_);
    AddTextElement(node, "datefiltermonth", dateFilterMonth_);
    AddTextElement(node, "timetype", QString::number(timeType_));
    AddTextElement(node, "starttime", core::FloatToStr(startTime_));
    AddTextElement(node, "stoptime", core::FloatToStr(stopTime_));
}

// Only date type 1 has an end; with other types the period is never over. Take stop day 45000,
// time type 1 and stop time 0.5, which is noon: at noon on that day the period still runs, and a
// second later it is over. With another time type it lasts the whole day and is over from day
// 45001.
bool TCustomPeriodItem::IsOver(double now) const
{
    if (dateType_ != 1)
        return false;
    const double today = DayOf(now);
    const double stopDay = DayOf(stopDate_);
    if (stopDay < today)
        return true;
    // The stop time counts on the last day alone. On earlier days the period is not over, even
    // when the hour is past stopTime_.
    return stopDay == today && timeType_ == 1 && SecondOfTheDay(stopTime_) < SecondOfTheDay(now);
}

// Mirrors IsOver for the start. With start day 45000, time type 1 and start time 0.25, the period
// is ahead at 05:59:59 and no longer at 06:00:00. False from both methods does not mean that the
// period applies now, since neither looks at the week and month filters.
bool TCustomPeriodItem::IsAhead(double now) const
{
    if (dateType_ != 1)
        return false;
    const double today = DayOf(now);
    const double startDay = DayOf(startDate_);
    if (startDay > today)
        return true;
    return startDay == today && timeType_ == 1 && SecondOfTheDay(startTime_) > SecondOfTheDay(now);
}

}  // namespace model
