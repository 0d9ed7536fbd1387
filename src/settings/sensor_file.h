// The sensor document: which environment sensor or display controller
// delivers a terminal's sensor readings, one device code in section
// "General" (key DeviceType, 0 when missing). Codes 1 to 7 name a device;
// 0 and any other code (only a hand-edited file holds one) mean none and are
// exported as an empty device type with an empty summary.
#pragma once

#include <QString>
#include <QStringList>

#include "settings/custom_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TSensorFile : public TScalarSettingsFile {
public:
    static constexpr TSettingKind Kind = TSettingKind::Sensor;

    TSensorFile() : TScalarSettingsFile(Kind) { SetDefaults(); }

    // The names of the codes 0 to 7, in code order; code 0 is "NONE".
    static const QStringList &DeviceNames();
    // The device's type in the package: empty for 0 and unknown codes.
    static QString DeviceTypeText(int code);

    int DeviceType() const { return deviceType_; }
    void SetDeviceType(int value) { SetValue(deviceType_, value); }

    void SetDefaults() override { deviceType_ = 0; }
    void WriteConfigureXml(TConfigureXml &Xml) const;

protected:
    void ReadFrom(const platform::TMemIniFile &Ini) override;
    void WriteTo(platform::TMemIniFile &Ini) const override;

private:
    int deviceType_ = 0;
};

using TSensorManager = TSettingManager<TSensorFile>;

}  // namespace settings
