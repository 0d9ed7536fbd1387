/*
 * Keeps a short most-recent-first list of file names in memory and copies it to and from numbered
 * keys of a settings section. Load and Save open the settings file anew on each call, while
 * AddFile changes only the list in memory, so a new entry reaches the file at the next Save.
 */
#include "core/recent_file_utility.h"

#include "core/config_manager.h"
#include "platform/ini_file.h"

#include <stdexcept>

namespace core {

namespace {

QString Section(const QString &key) { return QStringLiteral("RecentFile_") + key; }
QString Key(int index) { return QStringLiteral("File%1").arg(index); }

}  // namespace

TRecentFileUtility::TRecentFileUtility(const QString &settingsFileName)
    : settingsFileName_(settingsFileName)
{
}

QString TRecentFileUtility::SettingsFileName() const
{
    return settingsFileName_.isEmpty() ? TConfigManager::SettingsFileName() : settingsFileName_;
}

QString TRecentFileUtility::GetFile(int index) const
{
    if (index < 0 || index >= GetCount())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return files_[index];
}

void TRecentFileUtility::AddFile(const QString &fileName)
{
    // The name may be one of the list's own entries (the start-up fallback
    // passes the most recent one), which removing frees.
    const QString name = fileName;
    files_.removeAll(name);
    // With a, b, c, d, e in the list, adding c gives c, a, b, d, e; adding f gives f, a, b, c, d
    // and drops e.
    files_.prepend(name);
    while (files_.size() > MaxCount)
        files_.removeLast();
    if (OnChange)
        OnChange(this);
}

void TRecentFileUtility::Load(const QString &key)
{
    const platform::TIniFile ini(SettingsFileName());
    for (int i = 0; i < MaxCount; ++i) {
        const QString fileName = ini.ReadString(Section(key), Key(i), QString());
        if (!fileName.isEmpty())
            files_.append(fileName);
    }
}

void TRecentFileUtility::Save(const QString &key) const
{
    platform::TIniFile ini(SettingsFileName());
    // Blanks overwrite slots left from a longer list, and Load skips them.
    for (int i = 0; i < MaxCount; ++i)
        ini.WriteString(Section(key), Key(i), i < GetCount() ? files_[i] : QString());
}

}  // namespace core
