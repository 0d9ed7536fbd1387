/*
 * Loads, saves and exports the power device and its numbered time windows. Key builds the
 * per-window ini keys, such as "PowerOnTime2", and reading and writing must use the same names for
 * a document to survive a round trip. Reading parses times strictly and may throw, whereas export
 * shortens them to hours and minutes and includes checked windows only.
 */
#include "settings/power_file.h"

#include "core/date_time_text.h"
#include "platform/mem_ini_file.h"
#include "settings/settings_error.h"

namespace settings {

namespace {

const QString kEveryDay = QStringLiteral("1,2,3,4,5,6,7");

QString Key(const char *name, int window) { return QString::fromLatin1(name) + QString::number(window); }

// A missing key takes the "00:00:00" default and passes through the same parse, so the exception
// concerns text actually present in the file.
double ReadStrictTime(const platform::TMemIniFile &Ini, const QString &Key)
{
    const QString text = Ini.ReadString(kGeneralSection, Key, QStringLiteral("00:00:00"));
    double days = 0;
    if (!core::TryTextToTime(text, days))
        throw TSettingsError(QStringLiteral("'%1' is not a valid time").arg(text));
    return days;
}

QString HourMinute(double days) { return core::FormatDateTime(QStringLiteral("hh:nn"), days); }

}  // namespace

QString TPowerFile::DeviceName(int code)
{
    static const char *const names[DeviceCount] = {"NONE", "VQ-S10", "VQ-S15", "VQ-S16", "LINSN", "SANSI"};
    // The range test comes before the indexing, so -1 or 6 yields an empty string. Code 0 yields
    // "NONE", which is why the export handles 0 before calling this.
    return code >= 0 && code < DeviceCount ? QString::fromLatin1(names[code]) : QString();
}

void TPowerFile::SetDefaults()
{
    deviceType_ = 0;
    windows_ = {};
}

void TPowerFile::ReadFrom(const platform::TMemIniFile &Ini)
{
    // Read completely before storing, so that a bad time leaves the
    // document as it was.
    std::array<TWindow, WindowCount> windows;
    for (int n = 1; n <= WindowCount; ++n) {
        TWindow &w = windows[static_cast<std::size_t>(n - 1)];
        w.check = Ini.ReadBool(kGeneralSection, Key("PowerOnOffTimeCheck", n), false);
        w.onTime = ReadStrictTime(Ini, Key("PowerOnTime", n));
        w.offTime = ReadStrictTime(Ini, Key("PowerOffTime", n));
        w.dateWeek = Ini.ReadString(kGeneralSection, Key("DateWeek", n), kEveryDay);
    }
    // Has to stay below the loop: ReadStrictTime can throw there, and a device code stored earlier
    // would end up beside the old windows.
    deviceType_ = Ini.ReadInteger(kGeneralSection, "DeviceType", 0);
    windows_ = windows;
}

void TPowerFile::WriteTo(platform::TMemIniFile &Ini) const
{
    Ini.WriteInteger(kGeneralSection, "DeviceType", deviceType_);
    for (int n = 1; n <= WindowCount; ++n) {
        const TWindow &w = At(n);
        const QString timeFormat = QString::fromLatin1(core::kLongTimeFormat);
        Ini.WriteBool(kGeneralSection, Key("PowerOnOffTimeCheck", n), w.check);
        Ini.WriteString(kGeneralSection, Key("PowerOnTime", n), core::FormatDateTime(timeFormat, w.onTime));
        Ini.WriteString(kGeneralSection, Key("PowerOffTime", n), core::FormatDateTime(timeFormat, w.offTime));
        Ini.WriteString(kGeneralSection, Key("DateWeek", n), w.dateWeek);
    }
}

void TPowerFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    // Code 0 and codes outside the list have no type name.
    const QString type = deviceType_ == 0 ? QString() : DeviceName(deviceType_);
    Xml.Body.Add(2, "<device " + publish::TScriptText::Join({{"type", type}}) + ">");
    Xml.Body.Add(4, "<poweronofftime>");
    QString info = type;
    for (const TWindow &w : windows_) {
        // An unchecked window leaves no trace in the package. With none checked, the
        // poweronofftime element is still written, without items, and the summary is the type
        // alone.
        if (!w.check)
            continue;
        Xml.Body.Add(5, "<item " + publish::TScriptText::Join({{"powerontime", HourMinute(w.onTime)},
                                                              {"powerofftime", HourMinute(w.offTime)},
                                                              {"week", w.dateWeek}})
                            + "/>");
        // Code 4 with one checked window from 08:00 to 22:30 on "1,2,3" gives "LINSN
        // 08:00-22:30-1,2,3". The three-argument arg() substitutes in one pass, so a "%1" inside
        // the weekday text is not replaced again.
        info += QStringLiteral(" %1-%2-%3").arg(HourMinute(w.onTime), HourMinute(w.offTime), w.dateWeek);
    }
    Xml.Body.Add(4, "</poweronofftime>");
    Xml.Body.Add(2, "</device>");
    Xml.Info = info;
}

}  // namespace settings
