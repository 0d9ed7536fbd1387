// The nine values shared by the three period classes (schedule periods, play
// periods of a play item, spot periods): a date range or forever, a weekday or
// month-day filter or every day, and a time-of-day range or all day.
//
// Date-time values are day counts since 1899-12-30 (core/date_time_text.h).
// A new period is forever, every day and all day, with both dates on today.
// Setters fire OnChange, then OnModified, only when the value changes;
// loading from rows fires nothing, loading from XML fires both once at the
// end. A period owns nothing; its schedule, play item or spot owns it.
#pragma once

#include "model/item.h"
#include "model/item_event.h"

#include <QDomElement>
#include <QString>
#include <cstdint>

namespace storage {
class TDataSet;
}

namespace model {

class TCustomPeriodItem : public TItem {
public:
    std::uint8_t DateType() const { return dateType_; }
    double StartDate() const { return startDate_; }
    double StopDate() const { return stopDate_; }
    std::uint8_t DateFilterType() const { return dateFilterType_; }
    const QString &DateFilterWeek() const { return dateFilterWeek_; }
    const QString &DateFilterMonth() const { return dateFilterMonth_; }
    std::uint8_t TimeType() const { return timeType_; }
    double StartTime() const { return startTime_; }
    double StopTime() const { return stopTime_; }

    void SetDateType(std::uint8_t value);
    void SetStartDate(double value);
    void SetStopDate(double value);
    void SetDateFilterType(std::uint8_t value);
    void SetDateFilterWeek(const QString &value);
    void SetDateFilterMonth(const QString &value);
    void SetTimeType(std::uint8_t value);
    void SetStartTime(double value);
    void SetStopTime(double value);

    // Reads the nine values of the current row, without events, and moves the
    // table to its next row.
    void LoadFromDataSet(storage::TDataSet &table);
    // Appends a row with the nine values and posts it.
    void SaveToDataSet(storage::TDataSet &table) const;

    // Reads each of the nine values from the direct child element of its name
    // when present (a number text that is not a number raises EConvertError,
    // keeping what was read before), then fires Changed and Modified.
    void LoadFromXml(const QDomElement &node);
    // Appends the nine value elements to `node`, in field order.
    void SaveToXml(QDomElement &node) const;

    // True when `now` (a date-time day count) lies after the end of this
    // period: date range ended before today, or ends today at a time of day
    // (TimeType 1) whose second lies before now's.
    bool IsOver(double now) const;
    // True when the period lies wholly ahead of `now` in the same sense.
    bool IsAhead(double now) const;

    void Changed();
    void Modified();

    TNotifyEvent OnChange;
    TNotifyEvent OnModified;

protected:
    TCustomPeriodItem();
    void AssignValues(const TCustomPeriodItem &source);
    bool SameValues(const TCustomPeriodItem &other) const;

private:
    template <class T>
    void Store(T &field, const T &value);

    std::uint8_t dateType_ = 0;
    double startDate_ = 0;
    double stopDate_ = 0;
    std::uint8_t dateFilterType_ = 0;
    QString dateFilterWeek_;
    QString dateFilterMonth_;
    std::uint8_t timeType_ = 0;
    double startTime_ = 0;
    double stopTime_ = 0;
};

}  // namespace model
