#include "publish/ui/temporary_package_file.h"

#include <QDir>
#include <QFileInfo>

#include "core/config_manager.h"

namespace publish {

QString TemporaryPackageFileName(const QString &contentFile)
{
    return QDir(core::ConfigManager->TemporaryFilePath).filePath(QFileInfo(contentFile).completeBaseName() + ".package");
}

}  // namespace publish
