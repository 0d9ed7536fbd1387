#include "render/pixel_text_font.h"

#include <QFile>
#include <QPainter>
#include <QtEndian>
#include <cstring>

#include "render/pixel_font_errors.h"

namespace render {

namespace {

constexpr char HeaderText[] = "QUORVANTIS PIXEL FONT";
constexpr int HeaderSize = 22;
// Taller or wider glyphs than this are no LED font; the bound keeps every
// metric and advance times a display scale inside a 32-bit integer, also for a
// font without rows, whose glyphs need no bits whatever their width.
constexpr qint32 MaxRows = 65535;

bool ReadInt32(QFile &file, qint32 &value)
{
    char bytes[4];
    if (file.read(bytes, 4) != 4)
        return false;
    value = qFromLittleEndian<qint32>(bytes);
    return true;
}

qint32 Int32At(const QByteArray &data, qint64 offset)
{
    return qFromLittleEndian<qint32>(QByteArrayView(data).sliced(offset, 4).data());
}

}  // namespace

TPixelTextFont::TPixelTextFont(const QString &name, int size, bool bold)
    : name_(name), size_(size), bold_(bold)
{
}

void TPixelTextFont::LoadFromFile(const QString &fileName)
{
    if (loaded_)
        throw EPixelFontError("Font already been loaded.");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFileOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));

    // The reader's message, with the file it is about.
    const auto Refuse = [&fileName](const char *message) {
        throw EPixelFontError(QStringLiteral("Font file \"%1\": %2").arg(fileName, QLatin1String(message)));
    };
    char header[HeaderSize];
    if (file.read(header, HeaderSize) != HeaderSize)
        Refuse("Error when read header from font file.");
    if (std::memcmp(header, HeaderText, HeaderSize) != 0)
        Refuse("Font file header not correct.");

    qint32 ascent = 0;
    qint32 descent = 0;
    if (!ReadInt32(file, ascent) || !ReadInt32(file, descent) || ascent < 0 || descent < 0
        || ascent > MaxRows || descent > MaxRows)
        Refuse("Error when read font height.");
    qint32 dataSize = 0;
    if (!ReadInt32(file, dataSize) || dataSize < 0)
        Refuse("Error when read font data size.");
    // A size beyond the end of the file is refused before anything is allocated.
    if (dataSize > file.size() - file.pos())
        Refuse("Error when read font data.");
    QByteArray data = file.read(dataSize);
    if (data.size() != dataSize)
        Refuse("Error when read font data.");

    // Every record and the bits it needs must lie inside the glyph block.
    const qint64 rows = qint64(ascent) + descent;
    std::array<TPixelTextGlyph, GlyphCount> glyphs{};
    qint64 offset = 0;
    for (int code = 0; code < GlyphCount; ++code) {
        if (offset + 8 > data.size())
            Refuse("Error when read font data.");
        const qint32 width = Int32At(data, offset);
        const qint32 byteCount = Int32At(data, offset + 4);
        if (width < 0 || width > MaxRows || byteCount < 0 || offset + 8 + byteCount > data.size()
            || (rows * width + 7) / 8 > byteCount)
            Refuse("Error when read font data.");
        glyphs[code].Width = width;
        glyphs[code].ByteCount = byteCount;
        glyphs[code].Bits = reinterpret_cast<const unsigned char *>(data.constData()) + offset + 8;
        offset += 8 + qint64(byteCount);
    }

    ascent_ = ascent;
    descent_ = descent;
    // Moving keeps the block where it is, so the table's pointers stay valid.
    data_ = std::move(data);
    glyphs_ = glyphs;
    loaded_ = true;
}

bool TPixelTextFont::SameFont(const QString &name, int size, bool bold) const
{
    return size_ == size && bold_ == bold && name_ == name;
}

int TPixelTextFont::GetCharWidth(int scale, int code) const
{
    return HasGlyph(code) ? glyphs_[code].Width * scale : 0;
}

std::pair<int, int> TPixelTextFont::GetLineMetrics(int scale) const
{
    return {ascent_ * scale, descent_ * scale};
}

void TPixelTextFont::DrawChar(QPainter &canvas, int scale, int x, int y, int code) const
{
    if (!HasGlyph(code))
        return;
    const TPixelTextGlyph &glyph = glyphs_[code];
    if (glyph.Width == 0)
        return;
    const QBrush brush = canvas.brush();
    const int rows = ascent_ + descent_;
    const auto lit = [&glyph](qint64 bit) { return (glyph.Bits[bit / 8] & (0x80 >> (bit % 8))) != 0; };
    // Each run of lit pixels in a row is filled as one rectangle.
    for (int r = 0; r < rows; ++r) {
        const qint64 rowStart = qint64(r) * glyph.Width;
        for (int c = 0; c < glyph.Width;) {
            if (!lit(rowStart + c)) {
                ++c;
                continue;
            }
            int end = c + 1;
            while (end < glyph.Width && lit(rowStart + end))
                ++end;
            canvas.fillRect(x + c * scale, y + r * scale, (end - c) * scale, scale, brush);
            c = end;
        }
    }
}

}  // namespace render
