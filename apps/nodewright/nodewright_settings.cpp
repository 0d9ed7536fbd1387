/*
 * Carries the settings between the struct and one section of an ini file, one key for each value.
 * Load and Save must name the same keys, or a value would fall back to its default at the next
 * start. Neither checks ranges; the form does that when it fills its lists and before it exports.
 */
#include "nodewright_settings.h"

#include "core/web_server_settings.h"
#include "model/value_text.h"
#include "platform/ini_file.h"

namespace {

const QString Section = QStringLiteral("Configure");

}  // namespace

TNodewrightSettings::TNodewrightSettings() : WebServerUrl(core::TWebServerSettings::DefaultUrl) {}

void TNodewrightSettings::Load(const platform::TIniFile &ini)
{
    // Missing keys take their values from a fresh struct, not from this object, so loading into a
    // used one carries nothing over.
    const TNodewrightSettings defaults;
    WebServerUrl = ini.ReadString(Section, "webserverurl", defaults.WebServerUrl);
    Interval = ini.ReadInteger(Section, "webcommunicationinterval", defaults.Interval);
    // Going through an integer gives the edit a plain decimal text; a missing key gives "0".
    KeepAlive = QString::number(ini.ReadInteger(Section, "webcommunicationkeepalive", 0));
    Compression = ini.ReadBool(Section, "webcommunicationcompression", defaults.Compression);
    FileLog = ini.ReadBool(Section, "filelog", defaults.FileLog);
    DbLog = ini.ReadInteger(Section, "dblog", defaults.DbLog);
    ReportErrorLog = ini.ReadBool(Section, "reporterrorlog", defaults.ReportErrorLog);
    ReportSnapshot = ini.ReadBool(Section, "reportsnapshot", defaults.ReportSnapshot);
    ReportStatistics = ini.ReadBool(Section, "reportstatistics", defaults.ReportStatistics);
    // May be an index that no system has; TMainForm::LoadSettings turns such a number into an
    // empty selection.
    OperatingSystem = ini.ReadInteger(Section, "operatingsystem", defaults.OperatingSystem);
}

void TNodewrightSettings::Save(platform::TIniFile &ini) const
{
    const int keepAlive = model::StrToInt(KeepAlive);
    ini.WriteString(Section, "webserverurl", WebServerUrl);
    ini.WriteInteger(Section, "webcommunicationinterval", Interval);
    ini.WriteInteger(Section, "webcommunicationkeepalive", keepAlive);
    ini.WriteBool(Section, "webcommunicationcompression", Compression);
    ini.WriteBool(Section, "filelog", FileLog);
    ini.WriteInteger(Section, "dblog", DbLog);
    ini.WriteBool(Section, "reporterrorlog", ReportErrorLog);
    ini.WriteBool(Section, "reportsnapshot", ReportSnapshot);
    ini.WriteBool(Section, "reportstatistics", ReportStatistics);
    ini.WriteInteger(Section, "operatingsystem", OperatingSystem);
}
