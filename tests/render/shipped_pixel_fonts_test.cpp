// The pixel fonts that ship beside the program: every family and size that
// the pixel-text dialog offers, regular and bold, loads and draws readable text.
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

#include "render/pixel_text_document.h"
#include "render/pixel_text_drawer.h"
#include "render/pixel_text_font_engine.h"

using namespace render;

namespace {

const char *const Families[] = {"Arial", "Calibri", "Comic Sans MS", "Tahoma", "Times New Roman", "Verdana"};

struct Offered {
    const char *family;
    int size;
    bool bold;
};

// Six families at nine sizes, 9 to 17, regular and bold, make 108 fonts.
std::vector<Offered> EveryOfferedFont()
{
    std::vector<Offered> fonts;
    for (const char *family : Families) {
        for (int size = 9; size <= 17; ++size) {
            fonts.push_back({family, size, false});
            fonts.push_back({family, size, true});
        }
    }
    return fonts;
}

// GoogleTest accepts just letters, digits and underscores in test names, so the spaces go: Comic
// Sans MS, 9, bold becomes ComicSansMS9Bold.
std::string Name(const testing::TestParamInfo<Offered> &info)
{
    std::string name = info.param.family;
    std::erase(name, ' ');
    return name + std::to_string(info.param.size) + (info.param.bold ? "Bold" : "");
}

// The lit pixels of a glyph, row by row.
std::vector<bool> Pixels(const TPixelTextFont &font, int code)
{
    // Bits run on across rows without padding, highest bit of a byte first: bit 9 is in byte 1
    // under mask 0x40. The height is the same for a whole font, so the length of the result
    // follows the width, and equal results mean equal shapes.
    const TPixelTextGlyph &glyph = font.Glyph(code);
    const int bits = (font.Ascent() + font.Descent()) * glyph.Width;
    std::vector<bool> pixels;
    for (int bit = 0; bit < bits; ++bit)
        pixels.push_back(glyph.Bits[bit / 8] & (0x80 >> (bit % 8)));
    return pixels;
}

class ShippedPixelFontTest : public testing::TestWithParam<Offered> {
protected:
    // GoogleTest builds a new fixture object for each test, so each one opens its own scope and
    // uses PixelTextFontEngine while that scope lives.
    TPixelTextFontEngineScope scope;
};

}  // namespace

TEST_P(ShippedPixelFontTest, EveryPrintableCharacterHasAGlyphOfItsOwn)
{
    const Offered offered = GetParam();
    const TPixelTextFont &font = PixelTextFontEngine->GetFont(offered.family, offered.size, offered.bold);
    EXPECT_GT(font.Ascent(), 4);
    EXPECT_GT(font.Descent(), 0);
    EXPECT_GT(font.GetCharWidth(1, ' '), 0);
    const std::vector<bool> space = Pixels(font, ' ');
    EXPECT_EQ(std::count(space.begin(), space.end(), true), 0);
    for (int code = 33; code < 127; ++code) {
        const std::vector<bool> pixels = Pixels(font, code);
        EXPECT_GT(font.GetCharWidth(1, code), 0) << char(code);
        EXPECT_GT(std::count(pixels.begin(), pixels.end(), true), 0) << char(code);
    }
    std::set<std::vector<bool>> shapes;
    // The shapes are cleared between sets, so a zero may look like a capital O. I, J and L are
    // left out of the capitals and are not compared.
    for (const char *set : {"abcdefghijklmnopqrstuvwxyz", "0123456789", "ABCDEFGHKMNOPQRSTUVWXYZ"}) {
        shapes.clear();
        for (const char *c = set; *c; ++c)
            EXPECT_TRUE(shapes.insert(Pixels(font, *c)).second) << *c << " looks like an earlier letter";
    }
}

TEST_P(ShippedPixelFontTest, DrawsASampleLine)
{
    const Offered offered = GetParam();
    TPixelTextDocument document;
    document.SetPlainText(QStringLiteral("Hello LED 0123 signs!"));
    // With null for both leading arguments the attribute applies to the whole text, which the
    // height and cell checks below rely on.
    document.SetAttribute(nullptr, nullptr, pakFontName, offered.family);
    document.SetAttribute(nullptr, nullptr, pakFontSize, offered.size);
    document.SetAttribute(nullptr, nullptr, pakFontBold, offered.bold);
    TPixelTextDrawer drawer(&document);
    const QSize size = drawer.Measure();
    const TPixelTextFont &font = PixelTextFontEngine->GetFont(offered.family, offered.size, offered.bold);
    EXPECT_EQ(size.height(), font.Ascent() + font.Descent());
    // The sample has 21 characters, so this asks for more than 3 pixels each on average.
    EXPECT_GT(size.width(), 21 * 3);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        drawer.Draw(painter);
    }
    // Every character cell holds ink, except the spaces.
    int x = 0;
    // Walks the line by the font's own widths. Nothing is added between characters, so a wrong
    // advance would shift the cells and make x miss the image width at the end.
    for (QChar c : document.GetPlainText()) {
        const int width = font.GetCharWidth(1, c.unicode());
        int lit = 0;
        for (int dx = 0; dx < width; ++dx) {
            for (int y = 0; y < size.height(); ++y)
                lit += picture.pixel(x + dx, y) == 0xFFFFFFFFu;
        }
        EXPECT_EQ(lit > 0, c != ' ') << QString(c).toStdString();
        x += width;
    }
    EXPECT_EQ(x, size.width());
}

INSTANTIATE_TEST_SUITE_P(Offered, ShippedPixelFontTest, testing::ValuesIn(EveryOfferedFont()), Name);

TEST(ShippedPixelFontDefaultTest, DocumentDefaultFamilyFindsTheArialFiles)
{
    TPixelTextFontEngineScope scope;
    // SameFont tells "arial" from "Arial", yet GetFont has to find a font for both spellings. At
    // size 9 it returns the shared font named common instead of one of the family's own.
    EXPECT_EQ(PixelTextFontEngine->GetFont("arial", 12, false).Ascent(),
              PixelTextFontEngine->GetFont("Arial", 12, false).Ascent());
    EXPECT_EQ(PixelTextFontEngine->GetFont("arial", 9, false).Name(), "common");
}
