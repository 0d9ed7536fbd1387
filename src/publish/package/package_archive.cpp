/*
 * Turns a list of member paths into one password-protected archive by way of a list file that the
 * archiver reads.
 */
#include "publish/package/package_archive.h"

#include "core/compress_utility.h"
#include "core/config_manager.h"
#include "core/temporary_file_list.h"
#include "publish/package/package_member_file.h"

namespace publish {

void ArchivePackageMembers(core::TTemporaryFileList &TemporaryFiles, const QStringList &Members,
                           const QString &ZipFile)
{
    QByteArray list;
    for (const QString &path : Members) {
        list += path.toUtf8();
        list += "\r\n";
    }
    const QString listFile = TemporaryFiles.GetFileName(QStringLiteral("file.txt"));
    // Replaces a list already at that path and closes the file before Compress, which receives
    // only its name.
    WritePackageMember(listFile, list);
    core::TCompressUtility::Compress(listFile, ZipFile, core::TConfigManager::CurrentContentPackagePassword());
}

}  // namespace publish
