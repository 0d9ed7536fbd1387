// Writing one member of a content package into the export's folder.
#pragma once

#include <QByteArray>
#include <QString>

namespace publish {

// Deletes a file of that name left by an earlier export, then writes Bytes.
// Raises EPackageFileError when the file cannot be replaced or written.
void WritePackageMember(const QString &FileName, const QByteArray &Bytes);

}  // namespace publish
