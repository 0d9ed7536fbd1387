/*
 * Describes, stores and exports filter periods, each a filter text with a date range, a weekly or
 * monthly filter and a time range. Three type numbers in an item say which of its other values
 * count. Saving keeps the values that do not count as well, while GetDescription and the export
 * show only those the types select. The file object exports its items in list order, one <period>
 * element each.
 */
#include "settings/play_filter_file.h"

#include "core/date_time_text.h"
#include "platform/mem_ini_file.h"
#include "settings/setting_ini_values.h"

namespace settings {

namespace {

QString Text(const char *format, double value) { return core::FormatDateTime(QString::fromLatin1(format), value); }

}  // namespace

// The stop date copies the start date instead of asking the clock again, so a new item covers one
// moment even around midnight. This needs startDate_ to be declared before stopDate_ in the class.
TPlayFilterPeriodItem::TPlayFilterPeriodItem() : startDate_(core::NowDays()), stopDate_(startDate_) {}

// Builds a line for people to read, with slashes in the dates where the export uses dashes. All
// types at 0 give "Forever, All Day"; with a time range it becomes "Forever, 08:00:00 - 18:00:00".
QString TPlayFilterPeriodItem::GetDescription() const
{
    QString text = dateType_ == 0 ? QStringLiteral("Forever")
                                  : Text("yyyy/mm/dd", startDate_) + " - " + Text("yyyy/mm/dd", stopDate_);
    // Type 0 adds nothing, 1 shows the week text, and any other number shows the month text.
    if (dateFilterType_ == 1)
        text += " Every Week: " + dateFilterWeek_;
    else if (dateFilterType_ != 0)
        text += " Every Month: " + dateFilterMonth_;
    text += ", ";
    text += timeType_ == 0 ? QStringLiteral("All Day")
                           : Text("hh:nn:ss", startTime_) + " - " + Text("hh:nn:ss", stopTime_);
    return text;
}

void TPlayFilterPeriodItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    // Read once, so that when both dates are missing they fall back to the same moment.
    const double now = core::NowDays();
    dateType_ = Ini.ReadInteger(Section, "DateType", 0);
    startDate_ = ReadDate(Ini, Section, "StartDate", now);
    stopDate_ = ReadDate(Ini, Section, "StopDate", now);
    dateFilterType_ = Ini.ReadInteger(Section, "DateFilterType", 0);
    dateFilterWeek_ = Ini.ReadString(Section, "DateFilterWeek", QString());
    dateFilterMonth_ = Ini.ReadString(Section, "DateFilterMonth", QString());
    timeType_ = Ini.ReadInteger(Section, "TimeType", 0);
    startTime_ = ReadTime(Ini, Section, "StartTime");
    stopTime_ = ReadTime(Ini, Section, "StopTime");
    filterText_ = Ini.ReadString(Section, "FilterText", QString());
}

// Writes all values whatever the types say, so a date range set aside by "Forever" is still there
// when the user goes back to it.
void TPlayFilterPeriodItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    Ini.WriteInteger(Section, "DateType", dateType_);
    WriteDate(Ini, Section, "StartDate", startDate_);
    WriteDate(Ini, Section, "StopDate", stopDate_);
    Ini.WriteInteger(Section, "DateFilterType", dateFilterType_);
    Ini.WriteString(Section, "DateFilterWeek", dateFilterWeek_);
    Ini.WriteString(Section, "DateFilterMonth", dateFilterMonth_);
    Ini.WriteInteger(Section, "TimeType", timeType_);
    WriteTime(Ini, Section, "StartTime", startTime_);
    WriteTime(Ini, Section, "StopTime", stopTime_);
    Ini.WriteString(Section, "FilterText", filterText_);
}

// Appends to Xml.Body and Xml.Info without clearing them. With no items it adds nothing at all.
void TPlayFilterFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    using publish::TScriptText;
    for (int i = 0; i < GetItemCount(); ++i) {
        const TPlayFilterPeriodItem &item = GetItem(i);
        Xml.Body.Add(2, "<period");
        // The date line ends in a blank, and the month filter sits two
        // columns left of the other filter lines: the terminals' reader
        // has always been given these lines so.
        if (item.DateType() == 0)
            Xml.Body.Add(4, "datetype=\"FOREVER\"");
        else if (item.DateType() == 1)
            Xml.Body.Add(4, "datetype=\"DATE\" "
                                + TScriptText::Join({{"startdate", Text("yyyy-mm-dd", item.StartDate())},
                                                     {"stopdate", Text("yyyy-mm-dd", item.StopDate())}})
                                + " ");
        // Numbers outside 0 to 2 write no date filter attribute. The date and time types work the
        // same way for numbers outside 0 and 1.
        if (item.DateFilterType() == 0)
            Xml.Body.Add(8, "datefiltertype=\"ALL\"");
        else if (item.DateFilterType() == 1)
            Xml.Body.Add(8, "datefiltertype=\"WEEK\" " + TScriptText::Join({{"datefilterweek", item.DateFilterWeek()}}));
        else if (item.DateFilterType() == 2)
            Xml.Body.Add(6, "datefiltertype=\"MONTH\" "
                                + TScriptText::Join({{"datefiltermonth", item.DateFilterMonth()}}));
        if (item.TimeType() == 0)
            Xml.Body.Add(8, "timetype=\"WHOLEDAY\"");
        else if (item.TimeType() == 1)
            Xml.Body.Add(8, "timetype=\"TIME\" "
                                + TScriptText::Join({{"starttime", Text("hh:nn:ss", item.StartTime())},
                                                     {"stoptime", Text("hh:nn:ss", item.StopTime())}}));
        // Written for each item, even when the filter text is empty.
        Xml.Body.AddAttributes(4, {{"filter", item.FilterText()}});
        Xml.Body.Add(2, "/>");
        // Each text gets a blank in front, so the filters "A" and "B" add " A B".
        Xml.Info += QLatin1Char(' ') + item.FilterText();
    }
}

}  // namespace settings
