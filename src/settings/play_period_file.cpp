/*
 * Carries play periods between ini sections, memory and the package. ReadFrom stores straight into
 * the fields rather than through the setters, and WriteConfigureXml walks the items in list order,
 * giving each one a body element and a piece of summary.
 */
#include "settings/play_period_file.h"

#include "core/date_time_text.h"
#include "settings/setting_ini_values.h"

namespace settings {

namespace {

QString HoursMinutes(double time) { return core::FormatDateTime(QStringLiteral("hh:nn"), time); }

}  // namespace

void TPlayPeriodItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    startTime_ = ReadTime(Ini, Section, QStringLiteral("StartTime"));
    stopTime_ = ReadTime(Ini, Section, QStringLiteral("StopTime"));
}

void TPlayPeriodItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    WriteTime(Ini, Section, QStringLiteral("StartTime"), startTime_);
    WriteTime(Ini, Section, QStringLiteral("StopTime"), stopTime_);
}

void TPlayPeriodFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        const TPlayPeriodItem &item = GetItem(i);
        const QString start = HoursMinutes(item.StartTime());
        const QString stop = HoursMinutes(item.StopTime());
        Xml.Body.Add(2, "<period " + publish::TScriptText::Join({{"starttime", start}, {"stoptime", stop}}) + "/>");
        // Each period brings its own leading space, so 08:00 to 12:00 followed by 13:30 to 18:00
        // appends " 08:00-12:00 13:30-18:00".
        Xml.Info += QLatin1Char(' ') + start + QLatin1Char('-') + stop;
    }
}

}  // namespace settings
