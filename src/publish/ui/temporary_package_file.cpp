/*
 * Builds the package path from a content file's name; completeBaseName drops only the last suffix,
 * so "a.b.txt" gives "a.b.package".
 */
#include "publish/ui/temporary_package_file.h"

#include <QDir>
#include <QFileInfo>

#include "core/config_manager.h"

namespace publish {

QString TemporaryPackageFileName(const core::TConfigManager &config, const QString &contentFile)
{
    return QDir(config.TemporaryFilePath).filePath(QFileInfo(contentFile).completeBaseName() + ".package");
}

}  // namespace publish
