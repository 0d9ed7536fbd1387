// ReadFileToString lives apart from the office conversions, so that a program
// that only reads files links nothing of Qt PDF.
#include <QFile>

#include "render/office_conversion.h"
#include "render/office_errors.h"

namespace render {

void ReadFileToString(const QString &fileName, QByteArray &text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EOfficeFileError(QString("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EOfficeFileError(QString("Cannot read file \"%1\". %2").arg(fileName, file.errorString()));
    text = std::move(content);
}

}  // namespace render
