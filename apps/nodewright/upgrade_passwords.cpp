/*
 * Maps an operating system index to an ini key and its built-in default, then looks the key up in
 * the given file.
 */
#include "upgrade_passwords.h"

#include "nodewright_errors.h"
#include "nodewright_settings.h"
#include "platform/ini_file.h"

namespace {

struct TPasswordSetting {
    const char *key;
    const char *defaultValue;
};

// By operating system index.
const TPasswordSetting PasswordSettings[] = {
    {"UpgradePasswordWin32", "mowTeeb4ra9Lusha"},
    {"UpgradePasswordLinuxPc", "mowTeeb4ra9Lushd"},
    {"UpgradePasswordLinuxArm", "mowTeeb4ra9Lushc"},
};

}  // namespace

QString UpgradePasswordFor(int operatingSystem, const QString &iniFileName)
{
    // Guards the array access below: the table has rows 0 to 2 in the enum's order, and -1 stands
    // for an empty list.
    if (operatingSystem < TNodewrightSettings::osWin32 || operatingSystem > TNodewrightSettings::osLinuxArm)
        throw ENodewrightError("Select an operating system.");
    const TPasswordSetting &setting = PasswordSettings[operatingSystem];
    return platform::TIniFile(iniFileName).ReadString("Passwords", setting.key, setting.defaultValue);
}
