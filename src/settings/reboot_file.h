// The reboot document: the terminals' scheduled reboots and shutdowns, each
// at a time of day, every day, on chosen weekdays or on chosen days of the
// month, in the user's order. Every item keeps both day lists whatever its
// filter. Action 0 reboots, any other value shuts down. The file keeps the
// seconds; the package writes hours and minutes only.
#pragma once

#include "settings/list_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

class TRebootItem : public TSettingsItem {
public:
    int Action() const { return action_; }
    int DateFilterType() const { return dateFilterType_; }
    const QString &DateFilterWeek() const { return dateFilterWeek_; }
    const QString &DateFilterMonth() const { return dateFilterMonth_; }
    double Time() const { return time_; }
    void SetAction(int value) { SetValue(action_, value); }
    void SetDateFilterType(int value) { SetValue(dateFilterType_, value); }
    void SetDateFilterWeek(const QString &value) { SetValue(dateFilterWeek_, value); }
    void SetDateFilterMonth(const QString &value) { SetValue(dateFilterMonth_, value); }
    void SetTime(double value) { SetValue(time_, value); }

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    int action_ = 0;
    int dateFilterType_ = 0;
    QString dateFilterWeek_;
    QString dateFilterMonth_;
    double time_ = 0;
};

class TRebootFile : public TListSettingsFile<TRebootItem> {
public:
    static constexpr TSettingKind Kind = TSettingKind::Reboot;

    TRebootFile() : TListSettingsFile(Kind, QStringLiteral("Item_")) {}

    // The month days go into the attribute "datefilterweek" too, and a
    // reboot's summary word is "REOOT": what the terminals read.
    void WriteConfigureXml(TConfigureXml &Xml) const;
};

using TRebootManager = TSettingManager<TRebootFile>;

}  // namespace settings
