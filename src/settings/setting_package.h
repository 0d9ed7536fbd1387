// One export of a package for terminals (a setting package, an LED configure
// package): the working files, the member list and the archive.
//  - The constructor raises the kind's deletion error when the target exists
//    and cannot be replaced (a folder, a read-only file, a folder of it that
//    cannot be written), before anything is written.
//  - Every export works in a fresh private folder under the temporary folder
//    (TemporaryFilePath, created one level deep when missing), removed with
//    all it holds when the object goes: the archiver processes pending events
//    while it runs, so a second export started meanwhile must not overwrite
//    or delete the files of the first.
//  - Compress saves the member list as "list.txt" (one UTF-8 path per line,
//    each ended by CR LF; the list itself is no member; a path that no line
//    can carry stops the export before anything is archived), waits
//    kArchiverDelayMs, archives the members under a temporary name beside the
//    target and renames that over the target only when the archive succeeded:
//    a failed export keeps the earlier package.
// Members lie at the archive's root under their own file names.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace core {
class TTemporaryFileList;
}

namespace settings {

class TSettingPackage {
public:
    // The archiver is started this long after the member list is saved.
    static constexpr int kArchiverDelayMs = 200;

    TSettingPackage(const QString &TargetFile, const QString &TemporaryFolder, const QString &DeleteError);
    ~TSettingPackage();
    TSettingPackage(const TSettingPackage &) = delete;
    TSettingPackage &operator=(const TSettingPackage &) = delete;

    // Names (and copies) of working files inside the private folder.
    core::TTemporaryFileList &TemporaryFiles() const { return *files_; }
    // Appends Path to the member list; a path named twice is one member.
    void AddMember(const QString &Path);
    const QStringList &Members() const { return members_; }

    // Raises the messages of core::TCompressUtility::Compress and of the
    // final rename.
    void Compress(const QString &Password);

    // Writes Bytes to a new file at Path (a working file); raises TSettingsError.
    static void WriteWorkingFile(const QString &Path, const QByteArray &Bytes);

private:
    QString target_;
    // Declared before files_, so that the files go before their folder.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<core::TTemporaryFileList> files_;
    QStringList members_;
};

}  // namespace settings
