// Slides: rich text, pixel text, Word and Excel items rendered into PNG
// members as wide as their window, named by the digest of the PNG bytes.
#include <QFileInfo>
#include <QImage>

#include "model/program_item.h"
#include "model/window_item.h"
#include "publish/support/element_test_project.h"
#include "support/test_folders.h"

using namespace elementtest;

namespace {

class SlideElementTest : public ElementTest {
protected:
    // The picture of the slide the item's lines name.
    QImage Slide(const QStringList &lines)
    {
        const QString name = lines.value(1).section('"', 1, 1);
        EXPECT_TRUE(name.endsWith(".png")) << name.toStdString();
        const QByteArray png = ReadFile(Folder() + name);
        EXPECT_EQ(name, DigestOf(png) + ".png");
        // Bytes that are not a PNG give a null image, so callers check isNull() before they read
        // pixels.
        return QImage::fromData(png, "PNG");
    }

    QString Fixture(const QString &name) const { return testsupport::FixturesDir() + "/publish/elements/" + name; }
};

QRgb Rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

// Colours have red in the low byte: 255 is red text and 0xFF0000 a blue ground. The far right
// pixel shows the ground, and the search for red keeps to the first 40 columns, where the short
// text starts.
TEST_F(SlideElementTest, PixelTextSlideIsAsWideAsTheWindowOnItsBackground)
{
    model::TPlayItem &item = AddItem(17, "P");
    item.SetInternalText("<block fontname=\"Arial\" fontsize=\"12\" fontcolor=\"255\" text=\"Hi\"/>");
    item.SetBackgroundColor1(0xFF0000);  // blue
    const QImage slide = Slide(ItemLines());
    ASSERT_FALSE(slide.isNull());
    EXPECT_EQ(slide.width(), 320);
    EXPECT_GT(slide.height(), 5);
    EXPECT_EQ(slide.pixel(319, 0), Rgb(0, 0, 255));
    bool red = false;
    for (int y = 0; y < slide.height(); ++y)
        for (int x = 0; x < 40; ++x)
            red = red || slide.pixel(x, y) == Rgb(255, 0, 0);
    EXPECT_TRUE(red);
}

TEST_F(SlideElementTest, RichTextSlideWrapsAtTheWindowsWidthOnItsBackground)
{
    model::TPlayItem &item = AddItem(16, "R");
    item.SetInternalText("{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Sans;}}{\\colortbl ;\\red255\\green255\\blue255;}"
                         "\\f0\\fs28\\cf1 Rich text that is long enough to wrap at the width of the window}");
    item.SetBackgroundColor1(0x00FF00);
    const QImage slide = Slide(ItemLines());
    ASSERT_FALSE(slide.isNull());
    // The picture has the wrapped text's own size: two lines at most 320 wide.
    EXPECT_LE(slide.width(), 320);
    EXPECT_GT(slide.width(), 250);
    // In RTF \fs28 counts half points, so the text is 14 points high and more than 30 pixels takes
    // a second line.
    EXPECT_GT(slide.height(), 30);
    EXPECT_EQ(slide.pixel(slide.width() - 1, slide.height() - 1), Rgb(0, 255, 0));
}

TEST_F(SlideElementTest, RelatedPixelTextIsRenderedAtTheWidthOfTheWindowItPlaysIn)
{
    // The rectangle runs from left 10 to right 110, so this window is 100 wide against 320 for the
    // main one. The slide's width thus tells which window was used.
    window_->Program()->AddNewWindow(model::TWindowRect{10, 0, 110, 20}, model::TWindowItem::kAllKinds);
    model::TPlayItem &item = AddItem(10, "P");
    // An address adds no media member, so the slide is the only one counted below.
    item.SetFileName("http://127.0.0.1/p.jpg");
    item.SetRelatedPlayWindowIndex(2);
    auto related = std::make_unique<model::TPlayItem>();
    related->SetPlayItemType(17);
    related->SetCaption("R");
    related->SetInternalText("<block fontname=\"Arial\" fontsize=\"12\" text=\"Hi\"/>");
    item.AddRelatedPlay(std::move(related));
    // A related play is written inside its parent's item, so the whole script is exported and
    // searched. Index 2 in the model becomes windowindex 1 there.
    writer_->WriteRegionScripts("Show", *project_.Root());
    ASSERT_EQ(MediaNames().size(), 1);
    const QImage slide = QImage::fromData(ReadFile(Folder() + MediaNames()[0]), "PNG");
    EXPECT_EQ(slide.width(), 100);
    const QString script = QString::fromUtf8(ReadFile(Folder() + "script_E.xml"));
    EXPECT_TRUE(script.contains("<relatedplay windowindex=\"1\">\r\n"
                                "               <item\r\n"
                                "                 playinfotype=\"slideimagefile\" caption=\"R\"\r\n"
                                "                 filename=\"" + MediaNames()[0] + "\" origfilename=\"\"\r\n"));
}

// Slides are named by the digest of their bytes, so equal texts rendered alike end in one shared
// member: three items, two names.
TEST_F(SlideElementTest, TwoPixelTextsGiveTwoSlidesAndTheSameTextOne)
{
    for (const char *text : {"One", "Two", "One"})
        AddItem(17, "P").SetInternalText(QString("<block fontname=\"Arial\" fontsize=\"12\" text=\"%1\"/>").arg(text));
    const std::vector<QStringList> items = WriteItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NE(items[0][1], items[1][1]);
    EXPECT_EQ(items[0][1], items[2][1]);
    EXPECT_EQ(MediaNames().size(), 2);
}

TEST_F(SlideElementTest, WordDocumentIsConvertedAndDrawnWithinTheWindowsWidth)
{
    model::TPlayItem &item = AddItem(18, "W");
    item.SetFileName(Fixture("letter.doc"));
    item.SetBackgroundColor1(0xFFFFFF);
    const QStringList lines = ItemLines();
    EXPECT_TRUE(lines[1].endsWith("origfilename=\"letter.doc\""));
    const QImage slide = Slide(lines);
    ASSERT_FALSE(slide.isNull());
    EXPECT_LE(slide.width(), 320);
    EXPECT_EQ(slide.pixel(slide.width() - 1, 0), Rgb(255, 255, 255));
    EXPECT_EQ(messages_, QStringList({"Converting DOC file \"" + Fixture("letter.doc") + "\"..."}));
    // The intermediate RTF is named by the digest of the source path, not of the content, and
    // stays in the folder beside the slide.
    EXPECT_TRUE(QFileInfo::exists(Folder() + DigestOf(Fixture("letter.doc").toUtf8()) + ".rtf"));
}

TEST_F(SlideElementTest, ExcelSheetIsDrawnAtItsOwnSizeAndKeptAsBitmap)
{
    model::TPlayItem &item = AddItem(19, "X");
    item.SetFileName(Fixture("sheet.xls"));
    // With repeat times 0 the scale type is no_scale, and the slide keeps the size of the sheet's
    // bitmap instead of the window's width.
    item.SetRepeatTimes(0);
    const QStringList lines = ItemLines();
    EXPECT_EQ(lines[3], "scaletype=\"no_scale\"");
    const QImage slide = Slide(lines);
    ASSERT_FALSE(slide.isNull());
    // Like the RTF of a Word item, the kept bitmap is named by the digest of the source path.
    const QImage bitmap(Folder() + DigestOf(Fixture("sheet.xls").toUtf8()) + ".bmp");
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(slide.size(), bitmap.size());
    EXPECT_EQ(slide.pixel(0, 0), bitmap.pixel(0, 0));
    EXPECT_EQ(messages_, QStringList({"Converting Excel file \"" + Fixture("sheet.xls") + "\"..."}));
}

}  // namespace
