/*
 * Moves the network settings between memory, an ini file and the terminals' configure.xml.
 * ReadFrom and WriteTo mirror each other key by key, and each makes one protector that both
 * passwords share, through ReadSecret and WriteSecret. Mode, type and device numbers are kept as
 * they were read; they turn into words only in WriteConfigureXml, which reads the fields and
 * changes none. A password is held as a pair, clear text or kept stored text, and that pair
 * decides both what a save writes back and whether an export may go on.
 */
#include "settings/network_file.h"

#include "core/config_manager.h"
#include "core/date_time_text.h"
#include "core/log_manager.h"
#include "core/secret_protector.h"
#include "platform/mem_ini_file.h"
#include "settings/setting_ini_values.h"
#include "settings/settings_error.h"

namespace settings {

namespace {

// Section names shared by ReadFrom and WriteTo. If one is renamed, the values in files already
// saved are no longer found and read as defaults.
const QString kLan = QStringLiteral("Lan");
const QString kWifi = QStringLiteral("Wifi");
const QString kWcdma = QStringLiteral("Wcdma");
// Holds only the item count. The items themselves sit in "Period_0", "Period_1" and so on, whose
// prefix is spelled out in both ReadFrom and WriteTo.
const QString kPeriod = QStringLiteral("Period");

// In these formats "nn" is the minutes; "mm" is the month.
QString LongTime(double time) { return core::FormatDateTime(QStringLiteral("hh:nn:ss"), time); }

QString ProtocolText(int type)
{
    // A number other than 0 or 1 gives an empty string, so the export still writes the
    // securityprotocol attribute, but with no value.
    return type == 0 ? QStringLiteral("WEP") : type == 1 ? QStringLiteral("WPA/WPA2") : QString();
}

QString DeviceText(int type)
{
    // The position in this table is the number stored as "DeviceType", so 2 gives "PHS8P". Add new
    // devices at the end, or saved files will name another device, and raise the bound of 4 below
    // with them.
    static const char *const kDevices[] = {"U5100", "F5521GW", "PHS8P", "MPCI-L210"};
    return type >= 0 && type < 4 ? QString::fromLatin1(kDevices[type]) : QString();
}

// The settings file's key, as the editor's own secrets use it; asked for on
// each load and save, because the data folder can change between them.
core::TSecretProtector NewProtector() { return core::TSecretProtector(core::TConfigManager::SecretKeyFileName()); }

}  // namespace

// Assigns the fields directly, not through the setters, so loading an item does not go through
// SetValue as an edit does. The caller picks the section, such as "Period_0".
void TNetworkItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    connectTime_ = ReadTime(Ini, Section, "ConnectTime");
    disconnectTime_ = ReadTime(Ini, Section, "DisconnectTime");
}

// The key names must stay the same as in ReadFrom, or a saved period would not load again.
void TNetworkItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    WriteTime(Ini, Section, "ConnectTime", connectTime_);
    WriteTime(Ini, Section, "DisconnectTime", disconnectTime_);
}

// Runs from the constructor too. The fields are assigned directly, so taking the defaults does not
// pass through SetValue. The same numbers are the fallbacks in ReadFrom, for example 1 for the
// mode and 1800 for the reboot interval: change both places together.
void TNetworkFile::SetDefaults()
{
    networkMode_ = 1;
    lanType_ = 0;
    lan_ = {};
    wifiSecurityProtocolType_ = 0;
    wifiSsid_.clear();
    wifiPassword_ = {};
    wifiType_ = 0;
    wifi_ = {};
    wcdmaDeviceType_ = 0;
    wcdmaApn_.clear();
    wcdmaUsername_.clear();
    wcdmaPassword_ = {};
    rebootWhenConnectFailed_ = false;
    rebootInterval_ = 1800;
    connectionConfirmServer_ = DefaultConnectionConfirmServer;
    periods_.Clear();
}

void TNetworkFile::SetSecret(TSecret &secret, const QString &value)
{
    // An unreadable password has an empty clear text, so setting an empty value on it returns here
    // and the kept stored text survives.
    if (secret.plain == value)
        return;
    // Replaces both halves at once. Dropping the unreadable text is what lets the next save
    // protect the new value and the next export go through.
    secret = {value, QString()};
    DoChange();
}

// Leaves the secret in one of two states: clear text with nothing kept, or empty clear text with
// the stored text kept. WriteSecret and the Unreadable queries rely on this.
void TNetworkFile::ReadSecret(const platform::TMemIniFile &Ini, const QString &Section, TSecret &secret,
                              core::TSecretProtector &protector)
{
    const QString stored = Ini.ReadString(Section, "Password", QString());
    // Emptied first, so that neither half of an earlier load can remain, above all an old
    // unreadable text that would win over the new password on save.
    secret = {};
    // Text without protection is taken as it stands. It becomes protected at the next save, since
    // WriteSecret protects the clear text.
    if (!core::TSecretProtector::IsProtected(stored)) {
        secret.plain = stored;
        return;
    }
    try {
        secret.plain = protector.Unprotect(stored);
    } catch (const core::TSecretError &e) {
        // The exception ends here, so one unreadable password does not stop the other settings
        // from loading.
        secret.unreadable = stored;
        if (core::LogManager)
            core::LogManager->WriteLog("The password of section " + Section + " of the network file cannot be read: "
                                       + QString::fromUtf8(e.what()));
    }
}

void TNetworkFile::WriteSecret(platform::TMemIniFile &Ini, const QString &Section, const TSecret &secret,
                               core::TSecretProtector &protector) const
{
    // Kept text goes back unchanged and must not pass through Protect, which would wrap text that
    // is already protected a second time.
    Ini.WriteString(Section, "Password", secret.unreadable.isEmpty() ? protector.Protect(secret.plain)
                                                                     : secret.unreadable);
}

void TNetworkFile::ReadFrom(const platform::TMemIniFile &Ini)
{
    core::TSecretProtector protector = NewProtector();
    // Lan and Wifi use the same five address keys, each in its own section.
    auto readAddresses = [&Ini](const QString &section, TAddresses &a) {
        a.address = Ini.ReadString(section, "Address", QString());
        a.netmask = Ini.ReadString(section, "Netmask", QString());
        a.gateway = Ini.ReadString(section, "Gateway", QString());
        a.dns1 = Ini.ReadString(section, "DNS1", QString());
        a.dns2 = Ini.ReadString(section, "DNS2", QString());
    };
    // The mode and reboot keys are in the general section, while each connection type has a
    // section of its own. All of them are read whatever the mode is, so switching modes loses
    // nothing.
    networkMode_ = Ini.ReadInteger(kGeneralSection, "NetworkMode", 1);
    lanType_ = Ini.ReadInteger(kLan, "Type", 0);
    readAddresses(kLan, lan_);
    wifiSecurityProtocolType_ = Ini.ReadInteger(kWifi, "SecurityProtocolType", 0);
    wifiSsid_ = Ini.ReadString(kWifi, "SSID", QString());
    ReadSecret(Ini, kWifi, wifiPassword_, protector);
    wifiType_ = Ini.ReadInteger(kWifi, "Type", 0);
    readAddresses(kWifi, wifi_);
    wcdmaDeviceType_ = Ini.ReadInteger(kWcdma, "DeviceType", 0);
    wcdmaApn_ = Ini.ReadString(kWcdma, "APN", QString());
    wcdmaUsername_ = Ini.ReadString(kWcdma, "Username", QString());
    ReadSecret(Ini, kWcdma, wcdmaPassword_, protector);
    rebootWhenConnectFailed_ = Ini.ReadBool(kGeneralSection, "RebootWhenConnectFailed", false);
    rebootInterval_ = Ini.ReadInteger(kGeneralSection, "RebootInterval", 1800);
    connectionConfirmServer_ =
        Ini.ReadString(kGeneralSection, "ConnectionConfirmServer", DefaultConnectionConfirmServer);
    // A missing count reads as 0, which gives no periods. Item i comes from the section that
    // WriteTo gives the same index.
    periods_.Load(Ini, Ini.ReadInteger(kPeriod, "ItemCount", 0),
                  [&Ini](TNetworkItem &item, int i) { item.ReadFrom(Ini, "Period_" + QString::number(i)); });
}

void TNetworkFile::WriteTo(platform::TMemIniFile &Ini) const
{
    core::TSecretProtector protector = NewProtector();
    auto writeAddresses = [&Ini](const QString &section, const TAddresses &a) {
        Ini.WriteString(section, "Address", a.address);
        Ini.WriteString(section, "Netmask", a.netmask);
        Ini.WriteString(section, "Gateway", a.gateway);
        Ini.WriteString(section, "DNS1", a.dns1);
        Ini.WriteString(section, "DNS2", a.dns2);
    };
    Ini.WriteInteger(kGeneralSection, "NetworkMode", networkMode_);
    Ini.WriteInteger(kLan, "Type", lanType_);
    writeAddresses(kLan, lan_);
    Ini.WriteInteger(kWifi, "SecurityProtocolType", wifiSecurityProtocolType_);
    Ini.WriteString(kWifi, "SSID", wifiSsid_);
    WriteSecret(Ini, kWifi, wifiPassword_, protector);
    Ini.WriteInteger(kWifi, "Type", wifiType_);
    writeAddresses(kWifi, wifi_);
    Ini.WriteInteger(kWcdma, "DeviceType", wcdmaDeviceType_);
    Ini.WriteString(kWcdma, "APN", wcdmaApn_);
    Ini.WriteString(kWcdma, "Username", wcdmaUsername_);
    WriteSecret(Ini, kWcdma, wcdmaPassword_, protector);
    Ini.WriteBool(kGeneralSection, "RebootWhenConnectFailed", rebootWhenConnectFailed_);
    Ini.WriteInteger(kGeneralSection, "RebootInterval", rebootInterval_);
    Ini.WriteString(kGeneralSection, "ConnectionConfirmServer", connectionConfirmServer_);
    // Must equal the number of sections written below, because loading reads exactly as many items
    // as this count says.
    Ini.WriteInteger(kPeriod, "ItemCount", GetPeriodCount());
    for (int i = 0; i < GetPeriodCount(); ++i)
        GetPeriod(i).WriteTo(Ini, "Period_" + QString::number(i));
}

// Builds one <network .../> element, then a <period> element. It can throw after the opening line
// is already in Xml.Body and before Xml.Info is set, so a caller must not use Xml after an
// exception.
void TNetworkFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    using publish::TAttributes;
    Xml.Body.Add(2, "<network");
    // The blank is added only when attributes follow, so "NONE" gives mode="NONE" with nothing
    // after it.
    auto mode = [&Xml](const QString &name, const TAttributes &attributes) {
        Xml.Body.Add(4, "mode=\"" + name + "\"" + (attributes.empty() ? QString() : " " + publish::TScriptText::Join(attributes)));
    };
    auto statics = [](const TAddresses &a) {
        return TAttributes{{"type", "STATIC"}, {"address", a.address}, {"netmask", a.netmask},
                           {"gateway", a.gateway}, {"dns1", a.dns1}, {"dns2", a.dns2}};
    };
    // Collects the short summary for Xml.Info alongside the XML. It carries the mode, the SSID or
    // device, the reboot flag and the periods, but no password. LAN with reboot and one period
    // gives "LAN REBOOT_WHEN_CONNECT_FAILED 08:00:00-18:00:00".
    QString info;
    if (networkMode_ == 0) {
        mode("NONE", {});
    } else if (networkMode_ == 1) {
        info = "LAN";
        if (lanType_ == 0)
            mode("LAN", {{"type", "DHCP"}, {"gateway", lan_.gateway}});
        else if (lanType_ == 1)
            mode("LAN", statics(lan_));
    } else if (networkMode_ == 2) {
        info = "WIFI " + wifiSsid_;
        TAttributes attributes{{"securityprotocol", ProtocolText(wifiSecurityProtocolType_)},
                               {"ssid", wifiSsid_},
                               {"password", wifiPassword_.plain}};
        if (wifiType_ == 0) {
            attributes.push_back({"type", "DHCP"});
            attributes.push_back({"gateway", wifi_.gateway});
        } else if (wifiType_ == 1) {
            // The static addresses follow the Wi-Fi attributes on the same mode line, starting
            // with their own type="STATIC".
            const TAttributes addresses = statics(wifi_);
            attributes.insert(attributes.end(), addresses.begin(), addresses.end());
        }
        // The password is checked only when the mode line is about to be written, and before it
        // is, so an unreadable one never goes out as an empty password.
        if (wifiType_ == 0 || wifiType_ == 1) {
            if (WifiPasswordUnreadable())
                throw TSettingsError(
                    QStringLiteral("The Wi-Fi password cannot be read on this computer: type it again."));
            mode("WIFI", attributes);
        }
    } else if (networkMode_ == 3) {
        info = "WCDMA " + DeviceText(wcdmaDeviceType_);
        // Only the password of the chosen mode is checked: an unreadable WCDMA password does not
        // stop a LAN or Wi-Fi export.
        if (WcdmaPasswordUnreadable())
            throw TSettingsError(
                QStringLiteral("The WCDMA password cannot be read on this computer: type it again."));
        mode("WCDMA", {{"devicetype", DeviceText(wcdmaDeviceType_)},
                       {"apn", wcdmaApn_},
                       {"username", wcdmaUsername_},
                       {"password", wcdmaPassword_.plain}});
    }
    if (rebootWhenConnectFailed_) {
        Xml.Body.Add(4, "rebootwhenconnectfailed=\"true\" " + publish::TScriptText::Join({{"rebootinterval", rebootInterval_}}));
        info += " REBOOT_WHEN_CONNECT_FAILED";
    } else {
        Xml.Body.Add(4, "rebootwhenconnectfailed=\"false\"");
    }
    // The check interval is fixed at 60 here; it is not a field of the document.
    Xml.Body.Add(4, "connectioncheckinterval=\"60\" "
                        + publish::TScriptText::Join({{"connectionconfirmserver", connectionConfirmServer_}}));
    Xml.Body.Add(2, "/>");
    Xml.Body.Add(2, "<period>");
    // With mode 0 the periods stay in the document but are not exported, and the <period> element
    // is written empty.
    if (networkMode_ != 0)
        for (int i = 0; i < GetPeriodCount(); ++i) {
            const QString connect = LongTime(GetPeriod(i).ConnectTime());
            const QString disconnect = LongTime(GetPeriod(i).DisconnectTime());
            Xml.Body.Add(2, "<item " + publish::TScriptText::Join({{"connecttime", connect}, {"disconnecttime", disconnect}}) + "/>");
            info += QLatin1Char(' ') + connect + QLatin1Char('-') + disconnect;
        }
    Xml.Body.Add(2, "</period>");
    Xml.Info = info;
}

}  // namespace settings
