/*
 * Moves a settings document between memory and an INI file; each call works on its own short-lived
 * TMemIniFile, while ReadFrom and WriteTo of the derived kind decide the keys.
 */
#include "settings/custom_settings_file.h"

#include "platform/mem_ini_file.h"

namespace settings {

void TCustomSettingsFile::CreateEmptyFile(const QString &Path) const
{
    platform::TMemIniFile ini(Path, platform::TMemIniFile::TStart::Empty);
    ini.WriteInteger(kGeneralSection, KindText(KindInfo().EmptyFileKey), 0);
    ini.UpdateFile();
}

void TCustomSettingsFile::LoadFromFile(const QString &Path)
{
    const platform::TMemIniFile ini(Path);
    ReadFrom(ini);
}

void TCustomSettingsFile::SaveToFile(const QString &Path) const
{
    platform::TMemIniFile ini(Path);
    WriteTo(ini);
    ini.UpdateFile();
}

}  // namespace settings
