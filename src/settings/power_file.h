// The power-control document: the device that switches a terminal's display
// and up to three daily windows, each with its switch-on and switch-off times
// and the weekdays (1 Monday .. 7 Sunday, ascending, joined by ",") it
// applies on. Windows are numbered 1 to 3. Section "General" holds DeviceType
// and, per window, PowerOnOffTimeCheck<n>, PowerOnTime<n>, PowerOffTime<n>
// and DateWeek<n>. A missing weekday key reads as every day while
// SetDefaults leaves the weekdays empty. Unlike the other kinds, a time key
// whose text is no time makes LoadFromFile raise "'<text>' is not a valid
// time" and leaves the document as it was.
#pragma once

#include <QString>
#include <array>

#include "settings/custom_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TPowerFile : public TScalarSettingsFile {
public:
    static constexpr TSettingKind Kind = TSettingKind::Power;
    static constexpr int WindowCount = 3;

    TPowerFile() : TScalarSettingsFile(Kind) { SetDefaults(); }

    int DeviceType() const { return deviceType_; }
    bool PowerOnOffTimeCheck(int window) const { return At(window).check; }
    double PowerOnTime(int window) const { return At(window).onTime; }
    double PowerOffTime(int window) const { return At(window).offTime; }
    const QString &DateWeek(int window) const { return At(window).dateWeek; }

    void SetDeviceType(int value) { SetValue(deviceType_, value); }
    void SetPowerOnOffTimeCheck(int window, bool value) { SetValue(At(window).check, value); }
    void SetPowerOnTime(int window, double value) { SetValue(At(window).onTime, value); }
    void SetPowerOffTime(int window, double value) { SetValue(At(window).offTime, value); }
    void SetDateWeek(int window, const QString &value) { SetValue(At(window).dateWeek, value); }

    void SetDefaults() override;
    void WriteConfigureXml(TConfigureXml &Xml) const;

    // The device list's names, index = code; "" for a code outside it.
    static QString DeviceName(int code);
    static constexpr int DeviceCount = 6;

protected:
    void ReadFrom(const platform::TMemIniFile &Ini) override;
    void WriteTo(platform::TMemIniFile &Ini) const override;

private:
    struct TWindow {
        bool check = false;
        double onTime = 0;
        double offTime = 0;
        QString dateWeek;
    };
    TWindow &At(int window) { return windows_.at(static_cast<std::size_t>(window - 1)); }
    const TWindow &At(int window) const { return windows_.at(static_cast<std::size_t>(window - 1)); }

    int deviceType_ = 0;
    std::array<TWindow, WindowCount> windows_;
};

using TPowerManager = TSettingManager<TPowerFile>;

}  // namespace settings
