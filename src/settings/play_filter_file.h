// The play-filter document: filter texts, each paired with a date range or
// no date limit, an optional weekday or month-day filter ("1".."7" Monday to
// Sunday, "1".."31", comma-separated) and a time range or the whole day.
// Entries live in "PeriodItem_<i>"; dates are short date texts, times long
// time texts. A missing or unreadable date reads as the current date and
// time, a time as 00:00:00. Values outside a type's range are kept as read;
// the package leaves out the line of such a type.
#pragma once

#include <QString>

#include "settings/list_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TPlayFilterPeriodItem : public TSettingsItem {
public:
    TPlayFilterPeriodItem();

    int DateType() const { return dateType_; }
    double StartDate() const { return startDate_; }
    double StopDate() const { return stopDate_; }
    int DateFilterType() const { return dateFilterType_; }
    const QString &DateFilterWeek() const { return dateFilterWeek_; }
    const QString &DateFilterMonth() const { return dateFilterMonth_; }
    int TimeType() const { return timeType_; }
    double StartTime() const { return startTime_; }
    double StopTime() const { return stopTime_; }
    const QString &FilterText() const { return filterText_; }

    void SetDateType(int value) { SetValue(dateType_, value); }
    void SetStartDate(double value) { SetValue(startDate_, value); }
    void SetStopDate(double value) { SetValue(stopDate_, value); }
    void SetDateFilterType(int value) { SetValue(dateFilterType_, value); }
    void SetDateFilterWeek(const QString &value) { SetValue(dateFilterWeek_, value); }
    void SetDateFilterMonth(const QString &value) { SetValue(dateFilterMonth_, value); }
    void SetTimeType(int value) { SetValue(timeType_, value); }
    void SetStartTime(double value) { SetValue(startTime_, value); }
    void SetStopTime(double value) { SetValue(stopTime_, value); }
    void SetFilterText(const QString &value) { SetValue(filterText_, value); }

    // "Forever" or "yyyy/mm/dd - yyyy/mm/dd", the week or month filter, ", ",
    // then "All Day" or "hh:nn:ss - hh:nn:ss".
    QString GetDescription() const;

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    int dateType_ = 0;
    double startDate_;
    double stopDate_;
    int dateFilterType_ = 0;
    QString dateFilterWeek_;
    QString dateFilterMonth_;
    int timeType_ = 0;
    double startTime_ = 0;
    double stopTime_ = 0;
    QString filterText_;
};

class TPlayFilterFile : public TListSettingsFile<TPlayFilterPeriodItem> {
public:
    static constexpr TSettingKind Kind = TSettingKind::PlayFilter;

    TPlayFilterFile() : TListSettingsFile(Kind, QStringLiteral("PeriodItem_")) {}

    void WriteConfigureXml(TConfigureXml &Xml) const;
};

using TPlayFilterManager = TSettingManager<TPlayFilterFile>;

}  // namespace settings
