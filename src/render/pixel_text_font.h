// One loaded pixel font file (".pf"): the glyph block as read and a table of
// the 128 glyphs of the character codes 0 to 127, pointing into that block.
//
// File layout (integers are 32-bit signed little-endian):
//   0   22 bytes  "QUORVANTIS PIXEL FONT" and a NUL byte
//   22  Ascent    rows above the baseline
//   26  Descent   rows below the baseline
//   30  GlyphDataSize, then that many bytes: 128 glyph records, each
//       Width, ByteCount, then ByteCount bytes of bits.
// The bits of a glyph run row by row, (Ascent + Descent) rows of Width
// columns, most significant bit first, rows not padded to bytes; 1 = lit.
//
// Codes outside 0..127 have no glyph: they measure 0 wide and draw nothing.
// A file whose records or bit counts do not fit its glyph block is refused, so
// drawing never reads outside the block. Read-only once loaded.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <utility>

class QPainter;

namespace render {

struct TPixelTextGlyph {
    qint32 Width = 0;
    qint32 ByteCount = 0;
    const unsigned char *Bits = nullptr;
};

class TPixelTextFont {
public:
    static constexpr int GlyphCount = 128;

    TPixelTextFont(const QString &name, int size, bool bold);
    TPixelTextFont(const TPixelTextFont &) = delete;
    TPixelTextFont &operator=(const TPixelTextFont &) = delete;

    // Reads the file; raises EFileOpenError or EPixelFontError ("Font already
    // been loaded." when this font holds data already).
    void LoadFromFile(const QString &fileName);

    bool SameFont(const QString &name, int size, bool bold) const;
    int GetCharWidth(int scale, int code) const;
    // (Ascent × scale, Descent × scale).
    std::pair<int, int> GetLineMetrics(int scale) const;
    // Fills each lit pixel's scale × scale square, the glyph's top-left corner
    // at (x, y), with the painter's current brush.
    void DrawChar(QPainter &canvas, int scale, int x, int y, int code) const;

    const QString &Name() const { return name_; }
    int Size() const { return size_; }
    bool Bold() const { return bold_; }
    qint32 Ascent() const { return ascent_; }
    qint32 Descent() const { return descent_; }
    const TPixelTextGlyph &Glyph(int code) const { return glyphs_[code]; }

private:
    static bool HasGlyph(int code) { return code >= 0 && code < GlyphCount; }

    QString name_;
    int size_;
    bool bold_;
    qint32 ascent_ = 0;
    qint32 descent_ = 0;
    QByteArray data_;
    bool loaded_ = false;
    std::array<TPixelTextGlyph, GlyphCount> glyphs_{};
};

}  // namespace render
