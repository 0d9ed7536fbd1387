// The most-recently-used list of a kind of document: at most MaxCount (5)
// file names, the latest first, kept in the settings file under the section
// "RecentFile_" followed by the owner's key, keys "File0" to "File4". Names
// compare exactly, as the file system does. OnChange fires after AddFile.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace core {

class TRecentFileUtility {
public:
    static constexpr int MaxCount = 5;

    // `settingsFileName` empty: the settings file of the configuration
    // manager (doruneditor.exe.ini in the data folder), found when used.
    explicit TRecentFileUtility(const QString &settingsFileName = QString());

    int GetCount() const { return static_cast<int>(files_.size()); }
    // Raises std::out_of_range outside 0..GetCount()-1. A copy: opening the
    // entry moves it to the front, under a caller's reference.
    QString GetFile(int index) const;
    const QStringList &Files() const { return files_; }

    // Moves or inserts the name at the front, drops entries beyond MaxCount,
    // fires OnChange.
    void AddFile(const QString &fileName);
    // Appends the non-empty stored names in key order; the list is not
    // cleared first.
    void Load(const QString &key);
    // Writes the five keys, empty ones beyond the list.
    void Save(const QString &key) const;

    std::function<void(TRecentFileUtility *sender)> OnChange;

private:
    QString SettingsFileName() const;

    QString settingsFileName_;
    QStringList files_;
};

}  // namespace core
