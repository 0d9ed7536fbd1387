// The play-period document: the terminals' list of play periods, each a start
// and a stop time of day (second resolution, nothing orders them). The file
// keeps the seconds (long time texts in "PeriodItem_<i>"); the package writes
// hours and minutes only. A missing or unreadable time reads as 00:00:00.
#pragma once

#include "settings/list_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

// The document's entry; the project model's display period of the same
// name lives in namespace model.
class TPlayPeriodItem : public TSettingsItem {
public:
    double StartTime() const { return startTime_; }
    double StopTime() const { return stopTime_; }
    void SetStartTime(double value) { SetValue(startTime_, value); }
    void SetStopTime(double value) { SetValue(stopTime_, value); }

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    double startTime_ = 0;
    double stopTime_ = 0;
};

class TPlayPeriodFile : public TListSettingsFile<TPlayPeriodItem> {
public:
    static constexpr TSettingKind Kind = TSettingKind::PlayPeriod;

    TPlayPeriodFile() : TListSettingsFile(Kind, QStringLiteral("PeriodItem_")) {}

    void WriteConfigureXml(TConfigureXml &Xml) const;
};

using TPlayPeriodManager = TSettingManager<TPlayPeriodFile>;

}  // namespace settings
