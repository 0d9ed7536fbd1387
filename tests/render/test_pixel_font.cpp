/*
 * Glyphs drawn as text rows are packed into the bytes of a pixel font file, and a rendered picture
 * is turned back into such rows. A test can thus state both its font and its expected picture as
 * drawings.
 */
#include "test_pixel_font.h"

#include <QFile>
#include <QtEndian>
#include <stdexcept>

namespace rendertest {

namespace {

// The bytes are little-endian whatever the machine's own order is: 258 becomes 2, 1, 0, 0.
QByteArray Int32(qint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    return QByteArray(bytes, 4);
}

}  // namespace

QByteArray PixelFontBytes(int ascent, int descent, const std::map<int, GlyphRows> &glyphs)
{
    QByteArray block;
    for (int code = 0; code < 128; ++code) {
        const auto found = glyphs.find(code);
        if (found == glyphs.end()) {
            block += Int32(0) + Int32(0);
            continue;
        }
        const GlyphRows &rows = found->second;
        // A glyph has one row per pixel of font height, and the reader of the file gets no row
        // count to correct a mismatch.
        if (int(rows.size()) != ascent + descent)
            throw std::logic_error("glyph rows differ from the font height");
        const int width = int(rows.front().size());
        // Rows follow each other without padding, and only the end is rounded up to a byte: 5 by 3
        // pixels are 15 bits, so (15 + 7) / 8 = 2 bytes.
        QByteArray bits((width * int(rows.size()) + 7) / 8, '\0');
        int bit = 0;
        for (const std::string &row : rows) {
            for (char pixel : row) {
                // The highest bit comes first: bit 9 is in byte 1 with mask 0x80 >> 1 = 0x40.
                if (pixel == '#')
                    bits[bit / 8] = char(uchar(bits[bit / 8]) | (0x80 >> (bit % 8)));
                ++bit;
            }
        }
        block += Int32(width) + Int32(qint32(bits.size())) + bits;
    }
    QByteArray file("QUORVANTIS PIXEL FONT", 21);
    file += '\0';
    return file + Int32(ascent) + Int32(descent) + Int32(qint32(block.size())) + block;
}

void WritePixelFont(const QString &fileName, int ascent, int descent, const std::map<int, GlyphRows> &glyphs)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the test font");
    file.write(PixelFontBytes(ascent, descent, glyphs));
}

std::vector<std::string> PictureRows(const QImage &picture, const std::map<QRgb, char> &colours)
{
    std::vector<std::string> rows;
    for (int y = 0; y < picture.height(); ++y) {
        std::string row;
        for (int x = 0; x < picture.width(); ++x) {
            // Alpha is forced to opaque, so the map's keys must be opaque colours too.
            const auto found = colours.find(picture.pixel(x, y) | 0xFF000000u);
            row += found == colours.end() ? '?' : found->second;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace rendertest
