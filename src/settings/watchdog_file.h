// The watchdog document: which hardware watchdog of a terminal's board to
// drive, one code in section "General" (key DogType, 0 when missing). Codes
// 1 to 5 name a vendor; 0 and any other code (only a hand-edited file holds
// one) are exported, body and summary, as "NONE".
#pragma once

#include <QString>
#include <QStringList>

#include "settings/custom_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TWatchDogFile : public TScalarSettingsFile {
public:
    static constexpr TSettingKind Kind = TSettingKind::WatchDog;

    TWatchDogFile() : TScalarSettingsFile(Kind) { SetDefaults(); }

    // The window's names of the codes 0 to 5, in code order.
    static const QStringList &DogNames();
    // The type in the package: "NONE" for 0 and unknown codes.
    static QString DogTypeText(int code);

    int DogType() const { return dogType_; }
    void SetDogType(int value) { SetValue(dogType_, value); }

    void SetDefaults() override { dogType_ = 0; }
    void WriteConfigureXml(TConfigureXml &Xml) const;

protected:
    void ReadFrom(const platform::TMemIniFile &Ini) override;
    void WriteTo(platform::TMemIniFile &Ini) const override;

private:
    int dogType_ = 0;
};

using TWatchDogManager = TSettingManager<TWatchDogFile>;

}  // namespace settings
