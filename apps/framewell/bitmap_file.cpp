/*
 * Packs a whole picture into one byte array laid out as a bitmap file, then writes that array in a
 * single call. SaveBitmapFile converts any input to RGB888 first, so its copy loop handles one
 * pixel layout, and BytesPerLine gives it the padded row length. A null picture, an oversized one
 * or a failed write raises EConvertError.
 */
#include "bitmap_file.h"

#include <QSaveFile>
#include <QtEndian>

#include "convert_error.h"

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

void PutWord(QByteArray &bytes, int offset, quint16 value) { qToLittleEndian(value, bytes.data() + offset); }

void PutLong(QByteArray &bytes, int offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); }

}  // namespace

int BytesPerLine(int bitsPerPixel, int width)
{
    // Rounds up to whole 32-bit units: 98 pixels of 24 bits are 2352 bits, (2352 + 31) / 32 = 74
    // units, 296 bytes.
    const int bits = bitsPerPixel == 15 ? 16 : bitsPerPixel;
    return (width * bits + 31) / 32 * 4;
}

void SaveBitmapFile(const QImage &bitmap, const QString &fileName)
{
    if (bitmap.isNull())
        throw EConvertError("No picture to save.");
    const QImage picture = bitmap.convertToFormat(QImage::Format_RGB888);
    const int width = picture.width();
    const int height = picture.height();
    const qint64 lineSize = BytesPerLine(24, width);
    const qint64 imageSize = lineSize * height;
    if (imageSize > 0x7FFFFFFF - kFileHeaderSize - kInfoHeaderSize)
        throw EConvertError("Picture too large for a bitmap file.");

    // The zero fill supplies the row padding and the header fields not set below.
    QByteArray bytes(kFileHeaderSize + kInfoHeaderSize + imageSize, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLong(bytes, 2, quint32(bytes.size()));
    PutLong(bytes, 10, kFileHeaderSize + kInfoHeaderSize);
    PutLong(bytes, 14, kInfoHeaderSize);
    PutLong(bytes, 18, quint32(width));
    PutLong(bytes, 22, quint32(height));
    PutWord(bytes, 26, 1);
    PutWord(bytes, 28, 24);
    PutLong(bytes, 34, quint32(imageSize));
    char *row = bytes.data() + kFileHeaderSize + kInfoHeaderSize;
    for (int y = height - 1; y >= 0; --y, row += lineSize) {
        const uchar *source = picture.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = char(source[3 * x + 2]);
            row[3 * x + 1] = char(source[3 * x + 1]);
            row[3 * x + 2] = char(source[3 * x]);
        }
    }

    QSaveFile file(fileName);
    // When opening or writing fails, commit is skipped and QSaveFile discards what it wrote.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw EConvertError(QString("Cannot write file \"%1\".").arg(fileName));
}
