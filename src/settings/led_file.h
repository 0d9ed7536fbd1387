// The LED brightness document: the LED screen controller, how its brightness
// is set (ControlType 0 none, 1 manual, 2 period schedule, 3 sensor), the
// manual value, the light sensor and the brightness of its ten light bands,
// and the schedule's periods ("BrightnessPeriodItem_<i>", each a start and a
// stop time, a brightness and a contrast). Contrast (manual or per period)
// is kept in the document but never sent; "Contrast" is the last key of
// "General", reads 100 when missing and survives New (SetDefaults). Every
// value changes through its setter, the periods' brightness and contrast
// too, so every edit marks the document modified. A period time that is no
// time reads as 00:00:00.
#pragma once

#include <array>

#include "settings/list_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TLedBrightnessPeriodItem : public TSettingsItem {
public:
    double StartTime() const { return startTime_; }
    double StopTime() const { return stopTime_; }
    int BrightnessPeriodValue() const { return brightness_; }
    int ContrastPeriodValue() const { return contrast_; }
    void SetStartTime(double value) { SetValue(startTime_, value); }
    void SetStopTime(double value) { SetValue(stopTime_, value); }
    void SetBrightnessPeriodValue(int value) { SetValue(brightness_, value); }
    void SetContrastPeriodValue(int value) { SetValue(contrast_, value); }

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    double startTime_ = 0;
    double stopTime_ = 0;
    int brightness_ = 0;
    int contrast_ = 0;
};

class TLedFile : public TListSettingsFile<TLedBrightnessPeriodItem> {
public:
    static constexpr TSettingKind Kind = TSettingKind::Led;
    static constexpr int BandCount = 10;
    static constexpr int DeviceCount = 8;
    static constexpr int SensorCount = 6;

    TLedFile() : TListSettingsFile(Kind, QStringLiteral("BrightnessPeriodItem_")) { SetDefaults(); }

    // The document's defaults, except Contrast; periods freed; fires nothing.
    void SetDefaults() { Clear(); }

    int DeviceType() const { return deviceType_; }
    int ControlType() const { return controlType_; }
    int BrightnessManualValue() const { return brightnessManualValue_; }
    int Contrast() const { return contrast_; }
    int SensorType() const { return sensorType_; }
    // Bands 1 to 10.
    int SensorBrightness(int band) const { return bands_.at(static_cast<std::size_t>(band - 1)); }

    void SetDeviceType(int value) { SetValue(deviceType_, value); }
    void SetControlType(int value) { SetValue(controlType_, value); }
    void SetBrightnessManualValue(int value) { SetValue(brightnessManualValue_, value); }
    void SetContrast(int value) { SetValue(contrast_, value); }
    void SetSensorType(int value) { SetValue(sensorType_, value); }
    void SetSensorBrightness(int band, int value) { SetValue(bands_.at(static_cast<std::size_t>(band - 1)), value); }

    // A new period: times 00:00:00, brightness and contrast 0.
    TLedBrightnessPeriodItem &AddNewBrightnessPeriod() { return AddNewItem(); }
    bool DeleteBrightnessPeriod(int index)
    {
        DeleteItem(index);
        return true;
    }

    static int DefaultSensorBrightness(int band);
    static QString DeviceName(int code);
    static QString SensorName(int code);
    // The band's caption under its bar ("0-20" ... ">6k").
    static QString BandCaption(int band);

    void WriteConfigureXml(TConfigureXml &Xml) const;

protected:
    void ReadGeneral(const platform::TMemIniFile &Ini) override;
    void WriteGeneral(platform::TMemIniFile &Ini) const override;
    void WriteGeneralAfterItems(platform::TMemIniFile &Ini) const override;
    void ClearGeneral() override;

private:
    int deviceType_ = 0;
    int controlType_ = 0;
    int brightnessManualValue_ = 100;
    int contrast_ = 100;
    int sensorType_ = 0;
    std::array<int, BandCount> bands_{};
};

using TLedManager = TSettingManager<TLedFile>;

}  // namespace settings
