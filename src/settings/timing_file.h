// The time-synchronisation document: whether the terminals set their clocks
// from a network time server, which one and every how many seconds. Section
// "General" holds Enable, Server and Interval; a missing key reads as its
// default. Nothing checks the server name or the interval. While
// synchronisation is off the package carries an empty server and 0, and the
// summary is empty; the document keeps its values.
#pragma once

#include <QString>

#include "settings/custom_settings_file.h"
#include "settings/setting_manager.h"

namespace settings {

// A public pool of network time servers.
inline const QString DefaultTimeServer = QStringLiteral("pool.ntp.org");

class TTimingFile : public TScalarSettingsFile {
public:
    static constexpr TSettingKind Kind = TSettingKind::Timing;

    TTimingFile() : TScalarSettingsFile(Kind) { SetDefaults(); }

    bool Enable() const { return enable_; }
    const QString &Server() const { return server_; }
    int Interval() const { return interval_; }

    void SetEnable(bool value) { SetValue(enable_, value); }
    void SetServer(const QString &value) { SetValue(server_, value); }
    void SetInterval(int value) { SetValue(interval_, value); }

    void SetDefaults() override;
    void WriteConfigureXml(TConfigureXml &Xml) const;

protected:
    void ReadFrom(const platform::TMemIniFile &Ini) override;
    void WriteTo(platform::TMemIniFile &Ini) const override;

private:
    bool enable_ = false;
    QString server_;
    int interval_ = 60;
};

using TTimingManager = TSettingManager<TTimingFile>;

}  // namespace settings
