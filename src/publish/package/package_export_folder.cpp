/*
 * Makes sure the base folder exists, then creates a uniquely named folder in it that lives as long
 * as the returned object.
 */
#include "publish/package/package_export_folder.h"

#include <QDir>
#include <QFileInfo>

#include "core/temporary_file_list.h"

namespace publish {

std::unique_ptr<QTemporaryDir> MakePackageExportFolder(const QString &TemporaryPath)
{
    const QString base = QDir::cleanPath(TemporaryPath);
    if (!QFileInfo(base).isDir() && !QDir().mkdir(base))
        throw core::TTemporaryFileError(QStringLiteral("Error when create temporary path."));
    // QTemporaryDir replaces the six X with random characters; cleanPath has already dropped a
    // trailing slash.
    auto folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/export-XXXXXX"));
    if (!folder->isValid())
        throw core::TTemporaryFileError(QStringLiteral("Error when create temporary path."));
    return folder;
}

}  // namespace publish
