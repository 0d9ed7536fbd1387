// The shared controls of the edit dialogs: the file-name field's colours,
// validity, file commands and caption name as one table, its browse and
// desktop commands; the colour box, the font list and the background
// panels.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editors/support/editors_fixture.h"

namespace editorstest {
namespace {

using editors::TFileNameEditForm;

// Exercises the editors' shared controls directly, without an edit dialog around them. The fixture
// adds a temporary folder with one small file, so that existing and missing paths can be told
// apart. A test puts scripted answers into choosers_, works the control as a user would, and then
// compares its state with the filters and start values that choosers_ recorded; urls_ collects
// what was handed to the desktop. An answer list that has run out stands for a refused chooser, so
// answers must be queued before the click.
class ControlsTest : public EditorsFixture {
protected:
    void SetUp() override
    {
        EditorsFixture::SetUp();
        ASSERT_TRUE(folder_.isValid());
        // The QFile closes when SetUp returns, so its bytes are on disk before a test body runs.
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("FWS");
    }
    // With two dots in the name, the caption shows that just the last extension is dropped:
    // intro.clip.swf gives intro.clip.
    QString File() const { return folder_.path() + "/intro.clip.swf"; }
    QTemporaryDir folder_;
};

struct FieldCase {
    const char *text;  // "<file>" and "<folder>" stand for an existing file and folder
    int protocols;
    QColor color;
    bool valid;
    bool commands;
    const char *captionName;  // nullptr: the file's own
};

const QColor kWhite(255, 255, 255), kBlue(200, 219, 255), kYellow(255, 233, 127), kGreen(165, 255, 127),
    kCyan(196, 241, 255), kRed(255, 199, 198);

TEST_F(ControlsTest, FileNameFieldColoursValidityAndCaptionName)
{
    const FieldCase cases[] = {
        {"", 7, kWhite, false, false, ""},
        {"dynamic://feed.xml", 5, kBlue, true, false, "feed"},
        {"notify://board", 5, kRed, false, false, "board"},
        {"notify://board", 7, kYellow, true, false, "board"},
        {"local://shared/a.swf", 5, kGreen, true, false, "a"},
        {"local://shared/a.swf", 0, kRed, false, false, "a"},
        {"Dynamic://feed.xml", 7, kRed, false, false, "feed"},
        {"<file>", 5, kCyan, true, true, "intro.clip"},
        {"<folder>", 5, kRed, false, false, nullptr},
        {"/nowhere/missing.swf", 5, kRed, false, false, "missing"},
        {"C:\\media\\clip.avi", 5, kRed, false, false, "clip"},
        {"C:\\media.old\\clip", 5, kRed, false, false, "clip"},
    };
    TFileNameEditForm field;
    QStringList reported;
    field.OnFileNameChange = [&](TFileNameEditForm *sender, const QString &name) {
        EXPECT_EQ(sender, &field);
        reported << name;
    };
    auto *edit = Child<QLineEdit>(&field, "edt1");
    auto *edit1 = field.findChild<QAction *>("EditFile1");
    auto *show = field.findChild<QAction *>("ShowInFolder1");
    for (const FieldCase &c : cases) {
        QString text = QString::fromUtf8(c.text);
        text.replace("<file>", File()).replace("<folder>", folder_.path());
        SCOPED_TRACE(text.toStdString() + " / " + std::to_string(c.protocols));
        field.SetProtocols(c.protocols);
        // Starts each row from a text that no row uses, so that setting the row's text is a real
        // change, even for the empty one. The report this causes is cleared before the row's own.
        field.SetFileName(QStringLiteral("x"));
        reported.clear();
        field.SetFileName(text);
        EXPECT_EQ(edit->palette().color(QPalette::Base), c.color);
        EXPECT_EQ(field.IsValidFileName(), c.valid);
        EXPECT_EQ(edit1->isEnabled(), c.commands);
        EXPECT_EQ(show->isEnabled(), c.commands);
        // The temporary folder gets a new name on each run, so its expected caption is worked out
        // here from the last part of the path.
        const QString name = c.captionName ? QString::fromUtf8(c.captionName) : QDir(text).dirName();
        // Comparing with a one-element list also proves that a single SetFileName reports once,
        // not twice.
        EXPECT_EQ(reported, QStringList{name});
        EXPECT_EQ(TFileNameEditForm::CaptionName(text), name);
        if (c.valid) {
            EXPECT_EQ(field.GetFileName(), text);
        } else {
            try {
                field.GetFileName();
                ADD_FAILURE() << "no error";
            } catch (const editors::EFileNameInput &e) {
                EXPECT_EQ(e.Message(), "File name input format is incorrect.");
            }
        }
    }
}

TEST_F(ControlsTest, BrowseStartsOnTheFileAndTakesTheChosenOne)
{
    TFileNameEditForm field;
    field.SetFilter("Flash Files (*.swf)|*.swf|All Files|*.*");
    field.SetFileName(File());
    choosers_.files = {folder_.path() + "/other.swf"};
    Child<QToolButton>(&field, "btn1")->click();
    EXPECT_EQ(choosers_.filters, QStringList{"Flash Files (*.swf)|*.swf|All Files|*.*"});
    EXPECT_EQ(choosers_.starts, QStringList{File()});
    EXPECT_EQ(field.Text(), folder_.path() + "/other.swf");
    // Refused: the text stays.
    field.SelectFile1Click();
    EXPECT_EQ(field.Text(), folder_.path() + "/other.swf");
}

TEST_F(ControlsTest, EditFileAndShowInFolderHandTheDesktopFileUrls)
{
    TFileNameEditForm field;
    field.SetFileName(File());
    field.findChild<QAction *>("EditFile1")->trigger();
    // Stops the test when nothing was opened, since the next line indexes the list.
    ASSERT_EQ(urls_.opened.size(), 1);
    EXPECT_EQ(urls_.opened[0], QUrl::fromLocalFile(File()));
    urls_.opened.clear();
    field.findChild<QAction *>("ShowInFolder1")->trigger();
    // Without a file manager on the session bus the folder itself opens.
    if (!urls_.opened.isEmpty()) {
        EXPECT_EQ(urls_.opened, QList<QUrl>{QUrl::fromLocalFile(folder_.path())});
    }
}

TEST_F(ControlsTest, ColourBoxListsAndKeepsUnlistedColours)
{
    core::TColorBox box;
    ASSERT_EQ(box.count(), 21);
    EXPECT_EQ(box.itemText(0), "Custom...");
    EXPECT_EQ(box.itemText(1), "Black");
    EXPECT_EQ(box.itemText(16), "White");
    EXPECT_EQ(box.itemText(20), "Medium Gray");
    // Colours keep red in the lowest byte, so 0x0000FF is Red and not blue.
    box.SetColor(0x0000FF);
    EXPECT_EQ(box.currentText(), "Red");
    EXPECT_EQ(box.Color(), 255);
    box.SetColor(8935451);
    // A colour outside the list selects entry 0, yet Color() still returns the exact value that
    // was set.
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.Color(), 8935451);

    // "Custom..." asks, starting on the colour shown; a refusal goes back.
    box.SetColor(12632256);
    choosers_.colors = {5648140};
    // QComboBox::setCurrentIndex() does not emit activated(), which marks a user's choice, so the
    // test emits it itself to open the colour chooser.
    box.setCurrentIndex(0);
    box.activated(0);
    EXPECT_EQ(choosers_.colorStarts, QList<int>{12632256});
    EXPECT_EQ(box.Color(), 5648140);
    // Entry 2 becomes the colour to go back to. The one scripted colour is used up, so the second
    // Custom... is refused and the box returns to entry 2 instead of staying on entry 0.
    box.setCurrentIndex(2);
    box.activated(2);
    box.setCurrentIndex(0);
    box.activated(0);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.Color(), 0x000080);
}

TEST_F(ControlsTest, FontListIsSortedAndKeepsAnUnlistedName)
{
    editors::TFontNameBox box;
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    EXPECT_EQ(items, (QStringList{"Arial", "Calibri", "Comic Sans MS", "Tahoma", "Times New Roman", "Verdana"}));
    // The lookup ignores case, and FontName() then gives the list's own spelling.
    box.SetFontName("tahoma");
    EXPECT_EQ(box.FontName(), "Tahoma");
    box.SetFontName("Old Press");
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.FontName(), "Old Press");
    // Choosing a listed font replaces the kept unlisted name.
    box.setCurrentIndex(0);
    EXPECT_EQ(box.FontName(), "Arial");
}

TEST_F(ControlsTest, BackgroundPanelsFollowTheMode)
{
    QWidget host;
    editors::TBackgroundPanels panels(&host, {"cbo6", "pnl3", "cbo7", "cbo8", "pnl4", "edt7", "btn3"});
    // isVisible() is true only when the parents are shown as well, so without this call the checks
    // for visible panels would fail.
    host.show();
    // Mode 1 shows the image panel, but both colours are loaded too; the hidden half keeps its
    // values, so switching modes loses nothing.
    panels.Load(1, 8935451, 5648140, File());
    EXPECT_FALSE(panels.ColorPanel()->isVisible());
    EXPECT_TRUE(panels.ImagePanel()->isVisible());
    EXPECT_EQ(panels.Color1()->Color(), 8935451);
    EXPECT_EQ(panels.Color2()->Color(), 5648140);
    panels.ModeBox()->setCurrentIndex(0);
    EXPECT_TRUE(panels.ColorPanel()->isVisible());
    EXPECT_FALSE(panels.ImagePanel()->isVisible());
    EXPECT_EQ(panels.Image()->text(), File());
    choosers_.files = {folder_.path() + "/back.png"};
    Child<QToolButton>(&host, "btn3")->click();
    EXPECT_EQ(choosers_.filters, QStringList{editors::TBackgroundPanels::ImageFilter});
    EXPECT_EQ(choosers_.starts, QStringList{File()});
    EXPECT_EQ(panels.Image()->text(), folder_.path() + "/back.png");
    // A mode outside the box's entries reads back as -1 and hides both panels.
    panels.Load(7, 0, 0, QString());
    EXPECT_EQ(panels.Mode(), -1);
    EXPECT_FALSE(panels.ColorPanel()->isVisible());
    EXPECT_FALSE(panels.ImagePanel()->isVisible());
}

}  // namespace
}  // namespace editorstest
