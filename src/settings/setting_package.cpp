/*
 * Carries one package from target check to finished archive. The constructor tests the target
 * first and then makes the private folder; callers write working files there and register them
 * with AddMember; Compress turns the members registered by then into the list file and archives
 * from it. A member added after Compress has started its list is not in that package.
 */
#include "settings/setting_package.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "core/compress_utility.h"
#include "core/temporary_file_list.h"
#include "publish/package/pending_package_files.h"
#include "settings/settings_error.h"

namespace settings {

namespace {

// The final rename replaces the target; it fails for a folder, and a
// read-only file must stay what its owner made it.
bool CanReplace(const QString &target)
{
    const QFileInfo info(target);
    return info.isFile() && info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
}

}  // namespace

TSettingPackage::TSettingPackage(const QString &TargetFile, const QString &TemporaryFolder,
                                 const QString &DeleteError)
    : target_(TargetFile)
{
    const QFileInfo target(TargetFile);
    // exists() follows links and is false for a link whose target is gone, so isSymLink() is asked
    // as well. Such a link is no file for CanReplace and is refused.
    if ((target.exists() || target.isSymLink()) && !CanReplace(TargetFile))
        throw TSettingsError(DeleteError);
    if (!QFileInfo(TemporaryFolder).isDir() && !QDir().mkdir(TemporaryFolder))
        throw TSettingsError(QStringLiteral("Error when create temporary path."));
    folder_ = std::make_unique<QTemporaryDir>(QDir(TemporaryFolder).filePath(QStringLiteral("configure-XXXXXX")));
    if (!folder_->isValid())
        throw TSettingsError(QStringLiteral("Error when create temporary path."));
    files_ = std::make_unique<core::TTemporaryFileList>(folder_->path());
}

TSettingPackage::~TSettingPackage() = default;

void TSettingPackage::AddMember(const QString &Path)
{
    if (!members_.contains(Path))
        members_.append(Path);
}

void TSettingPackage::WriteWorkingFile(const QString &Path, const QByteArray &Bytes)
{
    QFile file(Path);
    // Writes are buffered, so a full disk may show only at flush; a short write counts as a
    // failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(Bytes) != Bytes.size()
        || !file.flush())
        throw TSettingsError(QStringLiteral("Error when write file %1.").arg(Path));
}

void TSettingPackage::Compress(const QString &Password)
{
    const QByteArray list = core::TCompressUtility::ListFileText(members_);
    const QString listFile = files_->GetFileName(QStringLiteral("list.txt"));
    WriteWorkingFile(listFile, list);

    QThread::msleep(kArchiverDelayMs);
    publish::TPendingPackageFiles pending;
    // An exception here skips Commit, so the target is not touched.
    core::TCompressUtility::Compress(listFile, pending.Add(target_), Password);
    pending.Commit();
}

}  // namespace settings
