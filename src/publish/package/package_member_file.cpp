/*
 * Replaces a file with the given bytes and turns each failure into EPackageFileError.
 */
#include "publish/package/package_member_file.h"

#include <QFile>
#include <QFileInfo>

#include "publish/package/package_export_errors.h"

namespace publish {

void WritePackageMember(const QString &FileName, const QByteArray &Bytes)
{
    QFile file(FileName);
    if (QFileInfo::exists(FileName) && !file.remove())
        throw EPackageFileError(QStringLiteral("Error when delete file %1.").arg(FileName));
    // The flush empties Qt's buffer here, so a full disk is reported instead of passing unnoticed
    // when the destructor closes the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(Bytes) != Bytes.size() || !file.flush()) {
        throw EPackageFileError(
            QStringLiteral("Error when write file \"%1\": %2").arg(FileName, file.errorString()));
    }
}

}  // namespace publish
