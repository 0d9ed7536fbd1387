// The two kinds the setting tests stand on, one scalar and one list kind,
// each on a row of the kind table (play control, play periods), as a real
// kind would be written: its keys, defaults and package body, every value
// changed through the setter helper.
#pragma once

#include <QString>

#include "settings/list_settings_file.h"
#include "settings/setting_manager.h"

namespace settingstest {

class TTestScalarFile : public settings::TScalarSettingsFile {
public:
    static constexpr settings::TSettingKind Kind = settings::TSettingKind::PlayControl;

    TTestScalarFile() : TScalarSettingsFile(Kind) { SetDefaults(); }

    const QString &Text() const { return text_; }
    int Number() const { return number_; }
    bool Enabled() const { return enabled_; }
    double StartTime() const { return startTime_; }
    double StartDate() const { return startDate_; }

    void SetText(const QString &value) { SetValue(text_, value); }
    void SetNumber(int value) { SetValue(number_, value); }
    void SetEnabled(bool value) { SetValue(enabled_, value); }
    void SetStartTime(double value) { SetValue(startTime_, value); }
    void SetStartDate(double value) { SetValue(startDate_, value); }

    void SetDefaults() override;
    void WriteConfigureXml(settings::TConfigureXml &Xml) const;

protected:
    void ReadFrom(const platform::TMemIniFile &Ini) override;
    void WriteTo(platform::TMemIniFile &Ini) const override;

private:
    QString text_;
    int number_ = 0;
    bool enabled_ = false;
    double startTime_ = 0;
    double startDate_ = 0;
};

class TTestListItem : public settings::TSettingsItem {
public:
    const QString &Name() const { return name_; }
    int Number() const { return number_; }
    void SetName(const QString &value) { SetValue(name_, value); }
    void SetNumber(int value) { SetValue(number_, value); }

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    QString name_ = QStringLiteral("item");
    int number_ = 1;
};

class TTestListFile : public settings::TListSettingsFile<TTestListItem> {
public:
    static constexpr settings::TSettingKind Kind = settings::TSettingKind::PlayPeriod;

    TTestListFile() : TListSettingsFile(Kind, QStringLiteral("PeriodItem_")) {}

    void WriteConfigureXml(settings::TConfigureXml &Xml) const;
};

using TTestScalarManager = settings::TSettingManager<TTestScalarFile>;
using TTestListManager = settings::TSettingManager<TTestListFile>;

}  // namespace settingstest
