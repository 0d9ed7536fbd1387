/*
 * Pins down the on-disk pixel font format and how TPixelTextFont measures and draws. A font is
 * built as bytes by rendertest::PixelFontBytes, written to a temporary folder by Write, loaded
 * with LoadFromFile, then measured or painted onto a black image that is compared pixel by pixel.
 * The bad-file cases take the same path but spoil the bytes before writing, so they depend on
 * exact offsets: a 22-byte header, ascent at 22, descent at 26, data size at 30 and glyph records
 * from 34.
 */
#include "render/pixel_text_font.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

#include "render/pixel_font_errors.h"
#include "test_pixel_font.h"

using namespace render;
using rendertest::GlyphRows;

namespace {

// Ascent 2, descent 1. 'A' is 3 wide, so its 9 bits run over two bytes
// without row padding; 'Z' is 0 wide.
const std::map<int, GlyphRows> SmallGlyphs = {
    {'A', {"#.#", ".#.", "##."}},
    {'B', {"#", ".", "#"}},
    {'Z', {"", "", ""}},
};

class PixelTextFontTest : public testing::Test {
protected:
    // Returns the path of a new file; the running count keeps the names apart when a test writes
    // several. The QFile closes as the function returns, so the bytes are flushed before the
    // caller loads them.
    QString Write(const QByteArray &bytes)
    {
        const QString name = folder.filePath(QStringLiteral("f%1.pf").arg(++count));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return name;
    }

    QTemporaryDir folder;
    int count = 0;
};

QImage Blank(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

// Sets just the brush, so the white pixels in the expected pictures show that the glyph colour
// comes from it.
void Draw(const TPixelTextFont &font, QImage &picture, int scale, int x, int y, int code)
{
    QPainter painter(&picture);
    painter.setBrush(Qt::white);
    font.DrawChar(painter, scale, x, y, code);
}

const std::map<QRgb, char> WhiteOnBlack = {{0xFF000000u, '.'}, {0xFFFFFFFFu, '#'}};

}  // namespace

TEST_F(PixelTextFontTest, ReadsMetricsWidthsAndUnpaddedBits)
{
    TPixelTextFont font("t", 9, false);
    font.LoadFromFile(Write(rendertest::PixelFontBytes(2, 1, SmallGlyphs)));
    EXPECT_EQ(font.Ascent(), 2);
    EXPECT_EQ(font.Descent(), 1);
    // Metrics scale by plain multiplication: the 3-wide 'A' at scale 2 advances 6, and ascent 2
    // and descent 1 become 6 and 3 at scale 3.
    EXPECT_EQ(font.GetCharWidth(2, 'A'), 6);
    EXPECT_EQ(font.GetCharWidth(1, 'B'), 1);
    EXPECT_EQ(font.GetLineMetrics(3), std::make_pair(6, 3));
    EXPECT_EQ(font.Glyph('A').ByteCount, 2);

    QImage picture = Blank(5, 3);
    Draw(font, picture, 1, 1, 0, 'A');
    Draw(font, picture, 1, 4, 0, 'B');
    EXPECT_EQ(rendertest::PictureRows(picture, WhiteOnBlack),
              (std::vector<std::string>{".#.##", "..#..", ".##.#"}));
}

TEST_F(PixelTextFontTest, ScaledPixelFillsItsSquare)
{
    TPixelTextFont font("t", 9, false);
    font.LoadFromFile(Write(rendertest::PixelFontBytes(2, 1, SmallGlyphs)));
    QImage picture = Blank(16, 26);
    Draw(font, picture, 3, 10, 20, 'B');
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The top pixel of 'B' becomes a 3 by 3 square. Its middle row is dark and its third
            // row would start at y 26, below the canvas, so this square is the whole expected ink.
            const bool lit = x >= 10 && x <= 12 && y >= 20 && y <= 22;
            EXPECT_EQ(picture.pixel(x, y) == 0xFFFFFFFFu, lit) << x << "," << y;
        }
    }
}

TEST_F(PixelTextFontTest, CodesWithoutGlyphMeasureZeroAndDrawNothing)
{
    TPixelTextFont font("t", 9, false);
    font.LoadFromFile(Write(rendertest::PixelFontBytes(2, 1, SmallGlyphs)));
    QImage picture = Blank(4, 3);
    // 'Z' has a record of width 0; the other codes lie outside ASCII, with -1 covering a negative
    // code.
    for (int code : {int('Z'), 128, 200, 255, 0x263A, -1}) {
        EXPECT_EQ(font.GetCharWidth(2, code), 0) << code;
        Draw(font, picture, 1, 0, 0, code);
    }
    EXPECT_EQ(rendertest::PictureRows(picture, WhiteOnBlack), (std::vector<std::string>(3, "....")));
}

TEST_F(PixelTextFontTest, FontOfNoHeightDrawsNothing)
{
    // Every record is empty; 'A' then gets a width of 3, which needs no bits.
    QByteArray bytes = rendertest::PixelFontBytes(0, 0, {});
    // An empty glyph's record takes 8 bytes with the width first, so the width of 'A' (65) lies at
    // 34 + 65 * 8 = 554.
    qToLittleEndian<qint32>(3, bytes.data() + 34 + 'A' * 8);
    TPixelTextFont font("t", 9, false);
    font.LoadFromFile(Write(bytes));
    EXPECT_EQ(font.GetCharWidth(1, 'A'), 3);
    QImage picture = Blank(3, 2);
    Draw(font, picture, 1, 0, 0, 'A');
    EXPECT_EQ(rendertest::PictureRows(picture, WhiteOnBlack), (std::vector<std::string>(2, "...")));
}

TEST_F(PixelTextFontTest, SecondLoadIsRefused)
{
    TPixelTextFont font("t", 9, false);
    const QString name = Write(rendertest::PixelFontBytes(2, 1, SmallGlyphs));
    font.LoadFromFile(name);
    try {
        font.LoadFromFile(name);
        FAIL();
    } catch (const EPixelFontError &e) {
        EXPECT_STREQ(e.what(), "Font already been loaded.");
    }
}

TEST_F(PixelTextFontTest, MissingFileRaisesFileOpenError)
{
    TPixelTextFont font("t", 9, false);
    EXPECT_THROW(font.LoadFromFile(folder.filePath("none.pf")), EFileOpenError);
}

TEST_F(PixelTextFontTest, SameFontComparesNameExactly)
{
    const TPixelTextFont font("Arial", 9, true);
    EXPECT_TRUE(font.SameFont("Arial", 9, true));
    EXPECT_FALSE(font.SameFont("arial", 9, true));
    EXPECT_FALSE(font.SameFont("Arial", 8, true));
    EXPECT_FALSE(font.SameFont("Arial", 9, false));
}

namespace {

// One way to damage a valid file and the message it leads to, without the file name prefix that
// the test adds.
struct BadFile {
    const char *what;
    std::function<void(QByteArray &)> spoil;
    const char *message;
};

void PutInt32(QByteArray &bytes, int offset, qint32 value) { qToLittleEndian(value, bytes.data() + offset); }

// Offset of the first glyph record's ByteCount: header, three integers, Width.
constexpr int FirstByteCount = 22 + 12 + 4;

// The cuts fall inside a field: 21 is one byte short of the header, 28 splits the descent and 32
// splits the data size. A data size of 100 has room for twelve 8-byte records at most. A width of
// 40 over 3 rows needs 120 bits, or 15 bytes, while the glyph of code 0 was written with 6 bits.
const BadFile BadFiles[] = {
    {"shorter than the header", [](QByteArray &b) { b.truncate(21); }, "Error when read header from font file."},
    {"header without its NUL", [](QByteArray &b) { b[21] = 'X'; }, "Font file header not correct."},
    {"header text ended early", [](QByteArray &b) { b[20] = '\0'; }, "Font file header not correct."},
    {"header in other case", [](QByteArray &b) { b[0] = 'q'; }, "Font file header not correct."},
    {"no descent", [](QByteArray &b) { b.truncate(28); }, "Error when read font height."},
    {"negative ascent", [](QByteArray &b) { PutInt32(b, 22, -1); }, "Error when read font height."},
    {"no data size", [](QByteArray &b) { b.truncate(32); }, "Error when read font data size."},
    {"negative data size", [](QByteArray &b) { PutInt32(b, 30, -5); }, "Error when read font data size."},
    {"data size past the end", [](QByteArray &b) { PutInt32(b, 30, 0x7FFFFFFF); }, "Error when read font data."},
    {"glyph block cut short", [](QByteArray &b) { b.chop(3); }, "Error when read font data."},
    {"records past the block", [](QByteArray &b) { PutInt32(b, 30, 100); }, "Error when read font data."},
    {"byte count past the block", [](QByteArray &b) { PutInt32(b, FirstByteCount, 1 << 20); },
     "Error when read font data."},
    {"negative width", [](QByteArray &b) { PutInt32(b, FirstByteCount - 4, -2); }, "Error when read font data."},
    {"too few bytes for the bits", [](QByteArray &b) { PutInt32(b, FirstByteCount - 4, 40); },
     "Error when read font data."},
    {"width that overflows a scaled advance",
     [](QByteArray &b) {
         // With no height the glyph needs 0 bits whatever its width, so the byte count cannot
         // reject it. The width itself has to be bounded, or multiplying it by a scale overflows.
         PutInt32(b, 22, 0);
         PutInt32(b, 26, 0);
         PutInt32(b, FirstByteCount - 4, 0x7FFFFFFF);
     },
     "Error when read font data."},
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PixelTextFontBadFileTest : public PixelTextFontTest, public testing::WithParamInterface<BadFile> {};

}  // namespace

TEST_P(PixelTextFontBadFileTest, IsRefusedWithItsMessage)
{
    // Code 0 gets a 2-wide glyph so that its record can be spoilt.
    std::map<int, GlyphRows> glyphs = SmallGlyphs;
    glyphs[0] = {"##", "..", "##"};
    QByteArray bytes = rendertest::PixelFontBytes(2, 1, glyphs);
    GetParam().spoil(bytes);
    TPixelTextFont font("t", 9, false);
    const QString fileName = Write(bytes);
    try {
        font.LoadFromFile(fileName);
        FAIL() << GetParam().what;
    } catch (const EPixelFontError &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Font file \"%1\": %2").arg(fileName, QLatin1String(GetParam().message)))
            << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PixelTextFontBadFileTest, testing::ValuesIn(BadFiles));

TEST_F(PixelTextFontTest, BytesAfterTheGlyphBlockAreIgnored)
{
    TPixelTextFont font("t", 9, false);
    // The data size field, not the end of the file, bounds the glyph block.
    font.LoadFromFile(Write(rendertest::PixelFontBytes(2, 1, SmallGlyphs) + QByteArray(17, '\x7F')));
    EXPECT_EQ(font.GetCharWidth(1, 'A'), 3);
}
