// Where the send and upload dialogs write a content package: the temporary
// folder setting (TemporaryFilePath), the content file's name with
// ".package".
#pragma once

#include <QString>

namespace core {
class TConfigManager;
}

namespace publish {

QString TemporaryPackageFileName(const core::TConfigManager &config, const QString &contentFile);

}  // namespace publish
