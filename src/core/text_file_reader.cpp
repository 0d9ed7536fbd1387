/*
 * Turns a file's bytes into text in two steps. ReadTextFile does the file access and raises on
 * failure, then hands the whole content to Decode, which touches no file and picks the encoding
 * from the first bytes alone.
 */
#include "core/text_file_reader.h"

#include <QFile>

namespace core {

namespace {

QString CannotRead(const QFile &file)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(file.fileName(), file.errorString());
}

}  // namespace

QString TTextFileReader::Decode(const QByteArray &Content)
{
    if (Content.size() >= 2 && Content[0] == '\xFF' && Content[1] == '\xFE') {
        // Integer division drops an odd last byte: five bytes FF FE 41 00 42 give one unit, "A".
        // The bytes are read as unsigned so that values from 0x80 up are not sign-extended when
        // joined.
        const qsizetype units = (Content.size() - 2) / 2;
        const auto *bytes = reinterpret_cast<const uchar *>(Content.constData() + 2);
        QString text;
        text.reserve(units);
        for (qsizetype i = 0; i < units; ++i) {
            const char16_t unit = char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
            if (unit == 0)
                break;
            text.append(QChar(unit));
        }
        return text;
    }
    if (Content.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(Content.constData() + 3, Content.size() - 3);
    return QString::fromUtf8(Content);
}

QString TTextFileReader::ReadTextFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ETextFileError(CannotRead(file));
    const QByteArray content = file.readAll();
    // readAll reports a failure only through error(); its result alone cannot tell a broken read
    // from a short file.
    if (file.error() != QFileDevice::NoError)
        throw ETextFileError(CannotRead(file));
    return Decode(content);
}

}  // namespace core
