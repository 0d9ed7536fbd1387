// Writes a picture as a Windows bitmap file: a 14-byte file header and a
// 40-byte information header (bottom-up rows, 24 bits per pixel, no
// compression, no resolution), then the rows from the bottom up, each pixel
// blue, green, red, each row padded with zeros to a multiple of four bytes.
// The file appears whole or not at all: it is written beside the target and
// renamed over it (an existing target is replaced). Raises EConvertError.
#pragma once

#include <QImage>
#include <QString>

// Bytes of one row of a bitmap of that many bits per pixel (15 count as 16).
int BytesPerLine(int bitsPerPixel, int width);

void SaveBitmapFile(const QImage &bitmap, const QString &fileName);
