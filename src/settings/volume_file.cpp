/*
 * Reads and writes the volume windows in the settings file and exports them for a package. Each
 * item handles its own ini section, while WriteConfigureXml walks the items in list order and adds
 * one element to the body and one short piece to the summary for each.
 */
#include "settings/volume_file.h"

#include "core/date_time_text.h"
#include "settings/setting_ini_values.h"

namespace settings {

namespace {

// In this format "nn" stands for the minutes; "mm" would mean the month.
QString HoursMinutes(double time) { return core::FormatDateTime(QStringLiteral("hh:nn"), time); }

}  // namespace

void TVolumeItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    startTime_ = ReadTime(Ini, Section, QStringLiteral("StartTime"));
    stopTime_ = ReadTime(Ini, Section, QStringLiteral("StopTime"));
    // The 50 applies only when the key cannot supply a value; it is not the starting value of a
    // new item.
    volumeValue_ = Ini.ReadInteger(Section, QStringLiteral("VolumeValue"), 50);
}

void TVolumeItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    WriteTime(Ini, Section, QStringLiteral("StartTime"), startTime_);
    WriteTime(Ini, Section, QStringLiteral("StopTime"), stopTime_);
    Ini.WriteInteger(Section, QStringLiteral("VolumeValue"), volumeValue_);
}

void TVolumeFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        const TVolumeItem &item = GetItem(i);
        const QString start = HoursMinutes(item.StartTime());
        const QString stop = HoursMinutes(item.StopTime());
        const QString volume = QString::number(item.VolumeValue());
        Xml.Body.Add(2, "<volume " +
                            publish::TScriptText::Join({{"starttime", start}, {"stoptime", stop}, {"volume", volume}}) +
                            "/>");
        // Each piece brings its own leading blank, so a window from 08:30 to 17:00 at volume 70
        // appends " 08:30-17:00=70".
        Xml.Info += QLatin1Char(' ') + start + QLatin1Char('-') + stop + QLatin1Char('=') + volume;
    }
}

}  // namespace settings
