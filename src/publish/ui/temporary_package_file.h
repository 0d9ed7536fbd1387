// Where the send dialogs write a content package: the temporary folder
// setting (TemporaryFilePath), the content file's name with ".package".
#pragma once

#include <QString>

namespace publish {

QString TemporaryPackageFileName(const QString &contentFile);

}  // namespace publish
