/*
 * Loads, saves and exports the LED brightness document. One band table supplies both the default
 * brightness values and the limits written to the XML, so the document itself stores just one
 * brightness per band. The list base drives the hooks: a load clears everything, calls ReadGeneral
 * and then reads the periods, while a save calls WriteGeneral, writes the count and the periods
 * and ends with WriteGeneralAfterItems. The export reads the same members, writes the part that
 * belongs to the current control type and builds a one-line summary beside it.
 */
#include "settings/led_file.h"

#include "core/date_time_text.h"
#include "settings/setting_ini_values.h"

namespace settings {

namespace {

// The limits go into the export, the brightness is the band's default and the caption is display
// text that is neither stored nor sent.
struct TBand {
    int low;
    int high;
    int brightness;
    const char *caption;
};

// Band n is entry n - 1, and n is also part of the key in the file, so reordering the entries
// would attach saved values to other ranges. Neighbours share a limit: 20 ends band 1 and starts
// band 2.
constexpr TBand kBands[TLedFile::BandCount] = {
    {0, 20, 10, "0-20"},           {20, 100, 30, "20-100"},      {100, 200, 50, "100-200"},
    {200, 300, 70, "200-300"},     {300, 700, 90, "300-700"},    {700, 3000, 100, "700-3k"},
    {3000, 3500, 100, "3k-3.5k"},  {3500, 4500, 100, "3.5k-4.5k"}, {4500, 6000, 100, "4.5k-6k"},
    {6000, 8000, 100, ">6k"},
};

// The position is the stored DeviceType, so a new name belongs at the end, with DeviceCount
// raised; inserting one earlier would change what saved files mean.
const char *const kDevices[TLedFile::DeviceCount] = {"NONE",     "LINSN",  "DBSTAR", "NOVASTAR",
                                                     "MOONCELL", "SANSI", "LEDRAY", "LISTEN"};
// Indexed by the stored SensorType. Unlike the device list it has no entry for "none": code 0 is
// already a sensor.
const char *const kSensors[TLedFile::SensorCount] = {"VQ-S10", "VQ-S15", "VQ-S16", "LINSN", "NOVASTAR", "SANSI"};

// The number is not padded: band 1 gives "SensorBrightness1" and band 10 "SensorBrightness10".
QString BandKey(int band) { return QStringLiteral("SensorBrightness") + QString::number(band); }
// The pattern has no seconds, so the seconds of a period's time stay out of the export.
QString HoursMinutes(double time) { return core::FormatDateTime(QStringLiteral("hh:nn"), time); }

}  // namespace

// The fields are assigned directly, not through the setters, so reading a period reports no
// change.
void TLedBrightnessPeriodItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    startTime_ = ReadTime(Ini, Section, QStringLiteral("StartTime"));
    stopTime_ = ReadTime(Ini, Section, QStringLiteral("StopTime"));
    // A missing key gives 100 here and for the contrast, whereas a newly added period starts at 0;
    // leaving the key out is therefore not the same as storing 0.
    brightness_ = Ini.ReadInteger(Section, "BrightnessPeriodValue", 100);
    contrast_ = Ini.ReadInteger(Section, "ContrastPeriodValue", 100);
}

void TLedBrightnessPeriodItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    WriteTime(Ini, Section, QStringLiteral("StartTime"), startTime_);
    WriteTime(Ini, Section, QStringLiteral("StopTime"), stopTime_);
    Ini.WriteInteger(Section, "BrightnessPeriodValue", brightness_);
    Ini.WriteInteger(Section, "ContrastPeriodValue", contrast_);
}

// Precondition for this and BandCaption: the band is 1 to BandCount. Band 1 gives 10, band 10
// gives 100.
int TLedFile::DefaultSensorBrightness(int band) { return kBands[band - 1].brightness; }
QString TLedFile::BandCaption(int band) { return QString::fromLatin1(kBands[band - 1].caption); }

// Code 0 gives the text "NONE", which the XML export filters out itself; a code such as -1 or 8
// gives an empty string.
QString TLedFile::DeviceName(int code)
{
    return code >= 0 && code < DeviceCount ? QString::fromLatin1(kDevices[code]) : QString();
}

QString TLedFile::SensorName(int code)
{
    return code >= 0 && code < SensorCount ? QString::fromLatin1(kSensors[code]) : QString();
}

// Runs on every Clear, also at the start of a load. The constructor gets here through SetDefaults,
// which is what replaces the zeros in bands_ with the table's defaults. contrast_ is left alone on
// purpose of New, and a load sets it in ReadGeneral.
void TLedFile::ClearGeneral()
{
    deviceType_ = 0;
    controlType_ = 0;
    brightnessManualValue_ = 100;
    sensorType_ = 0;
    for (int band = 1; band <= BandCount; ++band)
        bands_[static_cast<std::size_t>(band - 1)] = DefaultSensorBrightness(band);
}

// Codes are taken as they stand, without a range check, so an unknown one survives loading and
// saving; the name lookups and the export have their own fallback for it.
void TLedFile::ReadGeneral(const platform::TMemIniFile &Ini)
{
    deviceType_ = Ini.ReadInteger(kGeneralSection, "DeviceType", 0);
    controlType_ = Ini.ReadInteger(kGeneralSection, "ControlType", 0);
    brightnessManualValue_ = Ini.ReadInteger(kGeneralSection, "BrightnessManualValue", 100);
    sensorType_ = Ini.ReadInteger(kGeneralSection, "SensorType", 0);
    for (int band = 1; band <= BandCount; ++band)
        bands_[static_cast<std::size_t>(band - 1)] =
            Ini.ReadInteger(kGeneralSection, BandKey(band), DefaultSensorBrightness(band));
    // Keys are found by name, so Contrast can be read here although it is written after the items.
    contrast_ = Ini.ReadInteger(kGeneralSection, "Contrast", 100);
}

void TLedFile::WriteGeneral(platform::TMemIniFile &Ini) const
{
    Ini.WriteInteger(kGeneralSection, "DeviceType", deviceType_);
    Ini.WriteInteger(kGeneralSection, "ControlType", controlType_);
    Ini.WriteInteger(kGeneralSection, "BrightnessManualValue", brightnessManualValue_);
    Ini.WriteInteger(kGeneralSection, "SensorType", sensorType_);
    for (int band = 1; band <= BandCount; ++band)
        Ini.WriteInteger(kGeneralSection, BandKey(band), SensorBrightness(band));
}

// Separate from WriteGeneral because the base writes the count and the periods between the two;
// merging them would move the key within the section.
void TLedFile::WriteGeneralAfterItems(platform::TMemIniFile &Ini) const
{
    Ini.WriteInteger(kGeneralSection, "Contrast", contrast_);
}

void TLedFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    // Code 0 and codes outside the list have no type name.
    const QString device = deviceType_ == 0 ? QString() : DeviceName(deviceType_);
    Xml.Body.Add(2, "<device " + publish::TScriptText::Join({{"type", device}}) + "/>");
    // The start tag is left open here. Each case below has to add its attributes and the closing
    // ">" itself, and a new case must do the same.
    Xml.Body.Add(2, QStringLiteral("<brightness version=\"%1\"").arg(KindText(KindInfo().Format)));
    // Without a device name the summary starts with the blank.
    QString info = device + " ";
    switch (controlType_) {
    case 0:
        Xml.Body.Add(4, "controltype=\"NONE\">");
        info += "BRIGHTNESS:-";
        break;
    case 1:
        Xml.Body.Add(4, QStringLiteral("controltype=\"MANUAL\" brightness=\"%1\">").arg(brightnessManualValue_));
        info += "BRIGHTNESS:" + QString::number(brightnessManualValue_);
        break;
    case 2:
        Xml.Body.Add(4, "controltype=\"PERIOD\">");
        info += "BRIGHTNESS:";
        // A period from 08:00 to 18:00 at 80 adds " 08:00-18:00=80" to the summary. With no
        // periods the summary ends at "BRIGHTNESS:" and the element stays empty.
        for (int i = 0; i < GetItemCount(); ++i) {
            const TLedBrightnessPeriodItem &period = GetItem(i);
            const QString start = HoursMinutes(period.StartTime());
            const QString stop = HoursMinutes(period.StopTime());
            Xml.Body.Add(4, "<period " + publish::TScriptText::Join({{"starttime", start},
                                                                    {"stoptime", stop},
                                                                    {"brightness", period.BrightnessPeriodValue()}})
                                + "/>");
            info += QStringLiteral(" %1-%2=%3").arg(start, stop).arg(period.BrightnessPeriodValue());
        }
        break;
    case 3:
        Xml.Body.Add(2, "controltype=\"SENSOR\"");
        // An unknown sensor code drops just this attribute; the bands are still written. That is
        // why the ">" has a line of its own in this case.
        if (sensorType_ >= 0 && sensorType_ < SensorCount)
            Xml.Body.Add(2, "sensortype=\"" + SensorName(sensorType_) + "\"");
        Xml.Body.Add(2, ">");
        for (int band = 1; band <= BandCount; ++band) {
            const TBand &b = kBands[band - 1];
            // Limits come from the table, brightness from the document: an unchanged band 1 gives
            // low 0, high 20, brightness 10.
            Xml.Body.Add(3, "<sensorbrightness " + publish::TScriptText::Join({{"low", b.low},
                                                                              {"high", b.high},
                                                                              {"brightness", SensorBrightness(band)}})
                                + "/>");
        }
        info += "BRIGHTNESS:SENSOR";
        break;
    // An unknown control type writes the element without a controltype, and its summary says NONE
    // where type 0 says "-".
    default:
        Xml.Body.Add(2, ">");
        info += "BRIGHTNESS:NONE";
        break;
    }
    Xml.Body.Add(2, "</brightness>");
    Xml.Info = info;
}

}  // namespace settings
