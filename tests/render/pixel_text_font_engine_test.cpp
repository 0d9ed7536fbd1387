/*
 * Checks how the font engine turns a family, size and weight into a font file, and how it keeps
 * the loaded fonts. Sizes up to 9 share one common font, and larger ones read the file numbered
 * three lower, so 10 reads 7 and 12 reads 9. Loaded fonts stay at their address, while failed
 * loads are forgotten. The last test covers the scope object that sets the global engine.
 */
#include "render/pixel_text_font_engine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "render/pixel_font_errors.h"
#include "test_pixel_font.h"

using namespace render;

namespace {

// Each font file is told apart by its ascent.
class PixelTextFontEngineTest : public testing::Test {
protected:
    void SetUp() override
    {
        Font("common_6.pf", 1);
        Font("Arial_7.pf", 2);
        Font("Arial_bold_7.pf", 3);
        Font("Arial_9.pf", 4);
    }

    void Font(const QString &fileName, int ascent)
    {
        rendertest::WritePixelFont(folder.filePath(fileName), ascent, 0, {{'x', GlyphOf(ascent)}});
    }

    // The descent is 0, so a glyph has as many rows as the ascent, each two pixels wide.
    static rendertest::GlyphRows GlyphOf(int rows) { return rendertest::GlyphRows(rows, "#."); }

    // The slash is required because the engine appends the file name directly to this string.
    QString Folder() const { return folder.path() + '/'; }

    // Google Test creates a new fixture for each test, so files removed or added by one test do
    // not affect another.
    QTemporaryDir folder;
};

}  // namespace

TEST_F(PixelTextFontEngineTest, SmallSizesAllReadTheCommonFont)
{
    TPixelTextFontEngine engine(Folder());
    for (int size = 1; size <= 9; ++size) {
        for (bool bold : {false, true}) {
            const TPixelTextFont &font = engine.GetFont("Verdana", size, bold);
            EXPECT_EQ(font.Name(), "common");
            EXPECT_EQ(font.Size(), 6);
            EXPECT_FALSE(font.Bold());
            EXPECT_EQ(font.Ascent(), 1);
        }
    }
    const TPixelTextFont &ten = engine.GetFont("Arial", 10, false);
    EXPECT_EQ(ten.Size(), 7);
    EXPECT_EQ(ten.Ascent(), 2);
    EXPECT_EQ(engine.GetFont("Arial", 10, true).Ascent(), 3);
    // The last number is a scale factor: ascent 4 times 2 is 8, and below, glyph width 2 times 3
    // is 6.
    EXPECT_EQ(engine.GetLineMetrics("Arial", 12, false, 2), std::make_pair(8, 0));
    EXPECT_EQ(engine.GetCharWidth("Arial", 12, false, 3, 'x'), 6);
}

TEST_F(PixelTextFontEngineTest, LoadsEachFontOnceAndKeepsIt)
{
    TPixelTextFontEngine engine(Folder());
    const TPixelTextFont *first = &engine.GetFont("Arial", 10, false);
    engine.GetFont("Arial", 12, false);
    // With the file gone, only a kept font can answer. The equal address also shows that loading
    // another font in between did not move it.
    QFile::remove(folder.filePath("Arial_7.pf"));
    EXPECT_EQ(&engine.GetFont("Arial", 10, false), first);
}

TEST_F(PixelTextFontEngineTest, NamesDifferingInCaseAreTwoFontsOfOneFile)
{
    TPixelTextFontEngine engine(Folder());
    const TPixelTextFont &upper = engine.GetFont("Arial", 10, false);
    const TPixelTextFont &lower = engine.GetFont("arial", 10, false);
    EXPECT_NE(&upper, &lower);
    EXPECT_EQ(lower.Name(), "arial");
    EXPECT_EQ(lower.Ascent(), 2);
    // Here the size is the one in the file name, without the reduction by three. The file is found
    // regardless of case and returned as spelled on disk.
    EXPECT_EQ(engine.FontFileName("ARIAL", 9, false), Folder() + "Arial_9.pf");
}

TEST_F(PixelTextFontEngineTest, MissingFileFailsEachTimeUntilItExists)
{
    TPixelTextFontEngine engine(Folder());
    EXPECT_THROW(engine.GetFont("Tahoma", 12, false), EFileOpenError);
    EXPECT_THROW(engine.GetFont("Tahoma", 12, false), EFileOpenError);
    Font("Tahoma_9.pf", 5);
    EXPECT_EQ(engine.GetFont("Tahoma", 12, false).Ascent(), 5);
}

TEST_F(PixelTextFontEngineTest, BadFileLeavesNoTrace)
{
    QFile bad(folder.filePath("Bad_7.pf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("short");
    // Closing flushes the buffered bytes, so the engine really reads the broken content.
    bad.close();
    TPixelTextFontEngine engine(Folder());
    EXPECT_THROW(engine.GetFont("Bad", 10, false), EPixelFontError);
    Font("Bad_7.pf", 6);
    EXPECT_EQ(engine.GetFont("Bad", 10, false).Ascent(), 6);
}

TEST_F(PixelTextFontEngineTest, FamilyThatIsNoPlainNameNeverReachesAPath)
{
    QDir(folder.path()).mkdir("sub");
    // These two files exist, so the names could be opened if they reached a path; the error has to
    // come from the name check.
    Font("sub/x_7.pf", 7);
    Font("../escaped_7.pf", 7);
    TPixelTextFontEngine engine(Folder());
    for (const char *name : {"sub/x", "sub\\x", "../escaped", "..", "a..b"}) {
        try {
            engine.GetFont(name, 10, false);
            FAIL() << name;
        } catch (const EPixelFontError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Pixel font name \"%1\" is not a plain name.").arg(name));
        }
    }
    // This file lies outside the temporary folder and is not removed along with it.
    QFile::remove(folder.path() + "/../escaped_7.pf");
    // The common font never takes the name into its path.
    EXPECT_EQ(engine.GetFont("../escaped", 9, false).Name(), "common");
}

TEST(PixelTextFontEngineScopeTest, SetsAndClearsTheGlobalEngine)
{
    EXPECT_THROW(CurrentPixelTextFontEngine(), EPixelFontError);
    {
        // The folder need not exist, because fonts are read on request.
        TPixelTextFontEngineScope scope("/nowhere/");
        EXPECT_EQ(&CurrentPixelTextFontEngine(), PixelTextFontEngine);
        EXPECT_EQ(PixelTextFontEngine->Folder(), "/nowhere/");
    }
    EXPECT_EQ(PixelTextFontEngine, nullptr);
}
