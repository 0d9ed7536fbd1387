// The volume document: the terminals' daily time windows, each with the audio
// volume (0 to 100) to use during it, in the user's order (nothing orders or
// checks them). The file keeps the seconds (long time texts in "Item_<i>");
// the package writes hours and minutes only. A missing or unreadable time
// reads as 00:00:00, a missing volume as 50, while a new item has 0.
#pragma once

#include "settings/list_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TVolumeItem : public TSettingsItem {
public:
    double StartTime() const { return startTime_; }
    double StopTime() const { return stopTime_; }
    int VolumeValue() const { return volumeValue_; }
    void SetStartTime(double value) { SetValue(startTime_, value); }
    void SetStopTime(double value) { SetValue(stopTime_, value); }
    void SetVolumeValue(int value) { SetValue(volumeValue_, value); }

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    double startTime_ = 0;
    double stopTime_ = 0;
    int volumeValue_ = 0;
};

class TVolumeFile : public TListSettingsFile<TVolumeItem> {
public:
    static constexpr TSettingKind Kind = TSettingKind::Volume;

    TVolumeFile() : TListSettingsFile(Kind, QStringLiteral("Item_")) {}

    void WriteConfigureXml(TConfigureXml &Xml) const;
};

using TVolumeManager = TSettingManager<TVolumeFile>;

}  // namespace settings
