/*
 * Checks the attribute texts that TPlayItemAttributes derives from a play item, its window and the
 * screen in force. The fixture builds a small project in memory and a package writer over a
 * temporary folder; a test changes the model, asks for a form such as Font() or File() and
 * compares the result. Copies made for a form are recorded in the shared file list, where the
 * tests look to see whether one was made. The model has to be changed before a form is called,
 * because the values are read at that moment.
 */
#include "publish/writers/play_item_attributes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/temporary_file_list.h"
#include "model/content_item.h"
#include "model/file_db.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/export/package_script_writer.h"
#include "publish/package/file_info_list.h"
#include "publish/support/package_test_project.h"

using namespace packagetest;
using publish::TAttributes;
using publish::TPlayItemAttributes;

namespace {

QString Text(const TAttributes &attributes)
{
    return publish::TScriptText::Join(attributes);
}

class PlayItemAttributesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(work_.isValid());
        // The writer's constructor takes *temporaryFiles_, so that list has to exist first.
        temporaryFiles_ = std::make_unique<core::TTemporaryFileList>(work_.path() + "/temp");
        writer_ = std::make_unique<publish::TPackageScriptWriter>(*temporaryFiles_, files_, excluded_, parameter_,
                                                                   TestWriters());
        program_ = project_.Root()->Content()->AddNewScript()->AddNewProgram("P");
        window_ = AddWindow(*program_, 0, 0, 100, 50, false, false);
        item_ = AddPlay(*window_, "Clip", "http://127.0.0.1/clip.mp4");
    }

    // Built anew on each call from the current window_, so a test may point that at another window
    // first. Lines go to text_.
    TPlayItemAttributes Attributes()
    {
        return TPlayItemAttributes(*writer_, text_, 12, *window_, *item_, kTestTypeName);
    }

    // Members are destroyed in reverse order, so the writer goes before the temporary files it was
    // given, and those go before the folder that holds them. Keep the declarations in this order.
    QTemporaryDir work_;
    QStringList excluded_;
    publish::TPackageExportParameter parameter_;
    publish::TFileInfoList files_;
    std::unique_ptr<core::TTemporaryFileList> temporaryFiles_;
    std::unique_ptr<publish::TPackageScriptWriter> writer_;
    model::TFileDB project_;
    model::TProgramItem *program_ = nullptr;
    model::TWindowItem *window_ = nullptr;
    model::TPlayItem *item_ = nullptr;
    publish::TScriptText text_;
};

// The low byte is red: 0x0A0B0C splits into 0C, 0B and 0A from the bottom up and gives #0C0B0A.
TEST_F(PlayItemAttributesTest, ColourValueIsRedGreenBlueFromTheLowByteUp)
{
    EXPECT_EQ(TPlayItemAttributes::ColorValue(255), "#FF0000");
    EXPECT_EQ(TPlayItemAttributes::ColorValue(65280), "#00FF00");
    EXPECT_EQ(TPlayItemAttributes::ColorValue(16777215), "#FFFFFF");
    EXPECT_EQ(TPlayItemAttributes::ColorValue(0x0A0B0C), "#0C0B0A");
}

// Value 2 has no text in these forms, so each returns an empty list, and Line() given an empty
// list adds no line rather than a blank one.
TEST_F(PlayItemAttributesTest, FormsWriteNothingForValuesWithoutAText)
{
    item_->SetAspectRatio(2);
    item_->SetPlayTimeType(2);
    item_->SetBackgroundMode(2);
    TPlayItemAttributes attributes = Attributes();
    EXPECT_TRUE(attributes.Aspect().empty());
    EXPECT_TRUE(attributes.PlayTime().empty());
    EXPECT_TRUE(attributes.BackgroundOneColour().empty());
    EXPECT_TRUE(attributes.BackgroundTwoColours().empty());
    attributes.Line(attributes.Aspect());
    EXPECT_TRUE(text_.Lines().isEmpty());
}

TEST_F(PlayItemAttributesTest, BackgroundPictureIsCopiedAndNamedByItsDigest)
{
    WriteFile(work_.path() + "/back.png", "picture");
    item_->SetBackgroundMode(1);
    item_->SetBackgroundImage(work_.path() + "/back.png");
    TPlayItemAttributes attributes = Attributes();
    const QString line = Text(attributes.BackgroundOneColour());
    EXPECT_EQ(line, "backgroundmode=\"image\" backgroundimage=\"5456fc54c74a297ce994998c2873b370.png\" "
                    "origbackgroundimage=\"back.png\"");
    EXPECT_EQ(files_.MediaFiles().size(), 1u);
    EXPECT_EQ(ReadFile(temporaryFiles_->Folder() + "5456fc54c74a297ce994998c2873b370.png"), "picture");
}

TEST_F(PlayItemAttributesTest, OutlineAndFontForms)
{
    item_->SetFontName("A&B");
    item_->SetFontSize(12);
    item_->SetFontBold(true);
    item_->SetFontColor(0x00FFFF);
    TPlayItemAttributes attributes = Attributes();
    EXPECT_EQ(Text(attributes.Font()), "fontname=\"A&amp;B\" fontsize=\"12\" fontbold=\"false\" textcolor=\"#FFFF00\"");
    // The colour is written only while the outline is shown. The same attributes object is asked
    // again after the item changes, so the form must read the item at each call.
    EXPECT_EQ(Text(attributes.Outline()), "showoutline=\"false\"");
    item_->SetShowOutline(true);
    item_->SetOutlineColor(0xFF0000);
    EXPECT_EQ(Text(attributes.Outline()), "showoutline=\"true\" outlinecolor=\"#0000FF\"");
}

TEST_F(PlayItemAttributesTest, OrientationAndAntialiasingComeFromTheEffectiveScreen)
{
    const struct {
        std::uint8_t orientation;
        bool antialiasing;
        const char *expected;
    } cases[] = {{0, true, "orientation=\"0\" antialiasing=\"true\""},
                 {1, false, "orientation=\"90\" antialiasing=\"false\""},
                 {2, true, "orientation=\"270\" antialiasing=\"true\""}};
    model::TRegionItem *child = AddChildRegion(*project_.Root(), "Child", "C");
    // The child has a screen of its own with orientation 1 and no antialiasing, yet the expected
    // values follow the root: 0, 1 and 2 become 0, 90 and 270 degrees.
    child->SetScreenProperty({10, 10, 1, false});
    model::TProgramItem *program = child->Content()->AddNewScript()->AddNewProgram("P");
    window_ = AddWindow(*program, 0, 0, 10, 10, false, false);
    for (const auto &c : cases) {
        project_.Root()->SetScreenProperty({800, 600, c.orientation, c.antialiasing});
        TPlayItemAttributes attributes = Attributes();
        TAttributes both = attributes.Orientation();
        both.push_back(attributes.Antialiasing().front());
        EXPECT_EQ(Text(both), c.expected);
    }
}

TEST_F(PlayItemAttributesTest, AddressIsWrittenAsItStandsWithoutACopy)
{
    TPlayItemAttributes attributes = Attributes();
    EXPECT_EQ(Text(attributes.File()), "filename=\"http://127.0.0.1/clip.mp4\"");
    EXPECT_TRUE(files_.MediaFiles().empty());
}

}  // namespace
