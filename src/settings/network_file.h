// The network document: how a terminal reaches the network (none, LAN,
// Wi-Fi, WCDMA; DHCP or static addresses), the server that confirms the
// connection, whether to reboot when connecting fails, and the daily
// connection periods. Sections "General", "Lan", "Wifi", "Wcdma", "Period"
// and "Period_<i>"; the empty file's "ItemCount" is never read, so it loads
// with the defaults (LAN). Clear (New, Close) frees the periods only.
// The two passwords ("Password" of "Wifi" and "Wcdma") are clear text in
// memory and in configure.xml, which the terminal needs, but stored
// protected with the settings file's key (core::TSecretProtector). A clear
// text still reads; a value that cannot be unprotected reads empty, is
// logged without its value and is written back as it was until changed.
// Such a password cannot go to a terminal: an export that would write it
// stops with a message naming the field, until a new value is typed.
#pragma once

#include <QString>

#include "settings/custom_settings_file.h"
#include "settings/setting_manager.h"
#include "settings/settings_item.h"
#include "settings/settings_item_list.h"

namespace core {
class TSecretProtector;
}

namespace settings {

// The confirm server's default: a public resolver that is always reachable.
inline const QString DefaultConnectionConfirmServer = QStringLiteral("8.8.8.8");

class TNetworkItem : public TSettingsItem {
public:
    double ConnectTime() const { return connectTime_; }
    double DisconnectTime() const { return disconnectTime_; }
    void SetConnectTime(double value) { SetValue(connectTime_, value); }
    void SetDisconnectTime(double value) { SetValue(disconnectTime_, value); }

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override;
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override;

private:
    double connectTime_ = 0;
    double disconnectTime_ = 0;
};

class TNetworkFile : public TScalarSettingsFile {
public:
    static constexpr TSettingKind Kind = TSettingKind::Network;

    TNetworkFile() : TScalarSettingsFile(Kind) { SetDefaults(); }

#define DORUN_NETWORK_FIELD(Type, Name, member) \
    Type Name() const { return member; }        \
    void Set##Name(Type value) { SetValue(member, value); }
    DORUN_NETWORK_FIELD(int, NetworkMode, networkMode_)
    DORUN_NETWORK_FIELD(int, LanType, lanType_)
    DORUN_NETWORK_FIELD(QString, LanAddress, lan_.address)
    DORUN_NETWORK_FIELD(QString, LanNetmask, lan_.netmask)
    DORUN_NETWORK_FIELD(QString, LanGateway, lan_.gateway)
    DORUN_NETWORK_FIELD(QString, LanDns1, lan_.dns1)
    DORUN_NETWORK_FIELD(QString, LanDns2, lan_.dns2)
    DORUN_NETWORK_FIELD(int, WifiSecurityProtocolType, wifiSecurityProtocolType_)
    DORUN_NETWORK_FIELD(QString, WifiSsid, wifiSsid_)
    DORUN_NETWORK_FIELD(int, WifiType, wifiType_)
    DORUN_NETWORK_FIELD(QString, WifiAddress, wifi_.address)
    DORUN_NETWORK_FIELD(QString, WifiNetmask, wifi_.netmask)
    DORUN_NETWORK_FIELD(QString, WifiGateway, wifi_.gateway)
    DORUN_NETWORK_FIELD(QString, WifiDns1, wifi_.dns1)
    DORUN_NETWORK_FIELD(QString, WifiDns2, wifi_.dns2)
    DORUN_NETWORK_FIELD(int, WcdmaDeviceType, wcdmaDeviceType_)
    DORUN_NETWORK_FIELD(QString, WcdmaApn, wcdmaApn_)
    DORUN_NETWORK_FIELD(QString, WcdmaUsername, wcdmaUsername_)
    DORUN_NETWORK_FIELD(bool, RebootWhenConnectFailed, rebootWhenConnectFailed_)
    DORUN_NETWORK_FIELD(int, RebootInterval, rebootInterval_)
    DORUN_NETWORK_FIELD(QString, ConnectionConfirmServer, connectionConfirmServer_)
#undef DORUN_NETWORK_FIELD

    QString WifiPassword() const { return wifiPassword_.plain; }
    QString WcdmaPassword() const { return wcdmaPassword_.plain; }
    void SetWifiPassword(const QString &value) { SetSecret(wifiPassword_, value); }
    void SetWcdmaPassword(const QString &value) { SetSecret(wcdmaPassword_, value); }
    // True while the stored password could not be unprotected on this
    // computer and no new one has been set.
    bool WifiPasswordUnreadable() const { return !wifiPassword_.unreadable.isEmpty(); }
    bool WcdmaPasswordUnreadable() const { return !wcdmaPassword_.unreadable.isEmpty(); }

    int GetPeriodCount() const { return periods_.Count(); }
    TNetworkItem &GetPeriod(int Index) const { return periods_.Get(Index); }
    TNetworkItem &AddNewPeriod() { return periods_.AddNew(); }
    void DeletePeriod(int Index) { periods_.Delete(Index); }
    // Frees the periods; every other value stays. Fires nothing.
    void Clear() { periods_.Clear(); }

    void SetDefaults() override;
    void Reset() override { Clear(); }
    // Raises TSettingsError when the mode's password is unreadable.
    void WriteConfigureXml(TConfigureXml &Xml) const;

protected:
    void ReadFrom(const platform::TMemIniFile &Ini) override;
    void WriteTo(platform::TMemIniFile &Ini) const override;

private:
    struct TAddresses {
        QString address, netmask, gateway, dns1, dns2;
    };
    struct TSecret {
        QString plain;
        // The stored text that could not be unprotected, kept until changed.
        QString unreadable;
    };
    void SetSecret(TSecret &secret, const QString &value);
    void ReadSecret(const platform::TMemIniFile &Ini, const QString &Section, TSecret &secret,
                    core::TSecretProtector &protector);
    void WriteSecret(platform::TMemIniFile &Ini, const QString &Section, const TSecret &secret,
                     core::TSecretProtector &protector) const;

    int networkMode_ = 1;
    int lanType_ = 0;
    TAddresses lan_;
    int wifiSecurityProtocolType_ = 0;
    QString wifiSsid_;
    TSecret wifiPassword_;
    int wifiType_ = 0;
    TAddresses wifi_;
    int wcdmaDeviceType_ = 0;
    QString wcdmaApn_;
    QString wcdmaUsername_;
    TSecret wcdmaPassword_;
    bool rebootWhenConnectFailed_ = false;
    int rebootInterval_ = 1800;
    QString connectionConfirmServer_;
    TSettingsItemList<TNetworkItem> periods_{[this] { DoChange(); }};
};

using TNetworkManager = TSettingManager<TNetworkFile>;

}  // namespace settings
