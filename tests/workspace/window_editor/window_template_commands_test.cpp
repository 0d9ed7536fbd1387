// The window editor's template commands: templates go out of a program and
// back into another, and a file that fails to load changes nothing.
#include "window_edit_fixture.h"

#include "model/content_item.h"
#include "model/model_errors.h"
#include "model/script_item.h"
#include "preview/preview_window_form.h"
#include "workspace/templates/window_template.h"
#include "workspace/templates/window_template_errors.h"
#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_panel.h"

#include <QFile>
#include <QTemporaryDir>

namespace workspacetest {
namespace {

using model::TRegionItem;
using model::TRegionScreenProperty;
using model::TWindowItem;
using model::TWindowRect;
using workspace::TWindowEditPanel;

// The tests drive one edit panel through SaveTemplate and ApplyTemplate, then check the program's
// windows, the region's screen and the panel's own view of both. SetItems has to come before
// either command, because the commands work on the region and program it handed over last.
// Template files are either saved by the panel or composed as text in a temporary folder. Windows
// are compared as value snapshots of rectangle and filter type, and anything else about a window
// is checked separately.
struct TWindowState {
    TWindowRect rect;
    int filterType;
    bool operator==(const TWindowState &) const = default;
};

// Copies values in program order, so a snapshot taken before a command stays usable after windows
// are changed or deleted, and comparing two snapshots also compares the order.
std::vector<TWindowState> Windows(const model::TProgramItem &program)
{
    std::vector<TWindowState> windows;
    for (int i = 0; i < program.GetWindowCount(); ++i)
        windows.push_back({program.GetWindow(i)->Rect(), program.GetWindow(i)->FilterType()});
    return windows;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TWindowState. Without it a failed comparison would print raw bytes.
void PrintTo(const TWindowState &w, std::ostream *os)
{
    model::PrintTo(w.rect, os);
    *os << " filter " << w.filterType;
}

class WindowTemplateCommandsTest : public WindowEditTest {
protected:
    WindowTemplateCommandsTest() : panel_(notifier_, nullptr, TestPreviewServices()) {}

    // A project that outlives the panel.
    TLayoutProject &Project(int width, int height)
    {
        // Each project sits on the heap, so a reference returned earlier stays valid when a second
        // call makes the vector grow.
        projects_.push_back(std::make_unique<TLayoutProject>(width, height));
        return *projects_.back();
    }

    QString Write(const QByteArray &content)
    {
        // The counter gives t1.tpl, t2.tpl and so on, so a test can hold several templates at
        // once.
        const QString path = folder_.filePath(QStringLiteral("t%1.tpl").arg(++count_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file is closed, and so flushed, when it goes out of scope here; callers can read the
        // path at once.
        return path;
    }
    // Both arguments are pasted in unescaped: the first as attributes of the root, the second as
    // its children. Leaving out the second gives a root without windows.
    QString Template(const QByteArray &screen, const QByteArray &windows = {})
    {
        return Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<windows " + screen + ">" + windows + "</windows>");
    }
    void Show(TRegionItem *region, model::TProgramItem *program) { panel_.SetItems(region, program, nullptr); }

    QTemporaryDir folder_;
    int count_ = 0;
    std::vector<std::unique_ptr<TLayoutProject>> projects_;
    // Declared after the projects because members are destroyed in reverse order: the panel goes
    // first, while the items it was given still exist.
    TWindowEditPanel panel_;
};

TEST_F(WindowTemplateCommandsTest, TemplatesGoOutOfOneProgramAndIntoAnother)
{
    TLayoutProject &source = Project(1920, 1080);
    source.AddWindow(0, 0, 1920, 900);
    source.AddWindow(0, 900, 1920, 1080)->SetFilterType(4194304);
    source.AddWindow(100, 100, 300, 200)->SetFilterType(6);
    Show(source.Region(), source.Program);
    const QString file = folder_.filePath(QStringLiteral("two.tpl"));
    panel_.SaveTemplate(file);

    workspace::TWindowTemplate saved;
    saved.LoadFromFile(file);
    EXPECT_EQ(saved.ScreenWidth, 1920);
    EXPECT_EQ(saved.ScreenHeight, 1080);
    EXPECT_EQ(saved.GetCount(), 3);

    TLayoutProject &target = Project(800, 600);
    // One window against three records: the first record goes into this window and the other two
    // need new ones.
    TWindowItem *kept = target.AddWindow(10, 10, 50, 50);
    kept->SetTransparent(true);
    AddPlay(kept, QStringLiteral("kept"));
    kept->SetMainWindow(true);
    Show(target.Region(), target.Program);
    panel_.ApplyTemplate(file);
    EXPECT_EQ(Windows(*target.Program), Windows(*source.Program));
    EXPECT_EQ(target.Region()->ScreenWidth(), 1920);
    EXPECT_EQ(panel_.ScreenWidth(), 1920);
    // At the panel's initial zoom its size is the screen plus 5 pixels each way: 1920 + 5 and 1080
    // + 5.
    EXPECT_EQ(panel_.size(), QSize(1925, 1085));
    ASSERT_EQ(panel_.DrawItemCount(), 3);
    EXPECT_EQ(panel_.DrawItem(2)->Window(), target.Program->GetWindow(2));
    // What the template does not hold stays as it was.
    EXPECT_EQ(target.Program->GetWindow(0), kept);
    EXPECT_TRUE(kept->Transparent());
    EXPECT_EQ(kept->GetPlayCount(), 1);
    EXPECT_EQ(target.Program->MainWindowIndex(), 0);
    // A window added by the template does not take over the transparency of the existing one.
    EXPECT_FALSE(target.Program->GetWindow(1)->Transparent());
}

TEST_F(WindowTemplateCommandsTest, OneRecordKeepsTheFirstWindowAndDeletesTheOthers)
{
    TLayoutProject &project = Project(1000, 600);
    TWindowItem *first = project.AddWindow(0, 0, 10, 10);
    project.AddWindow(0, 0, 20, 20);
    project.AddWindow(0, 0, 30, 30);
    Show(project.Region(), project.Program);
    panel_.ApplyTemplate(Template(R"(screenwidth="1000" screenheight="600" screenorientation="0")",
                                  R"(<window left="5" top="6" right="700" bottom="500" filtertype="12"/>)"));
    ASSERT_EQ(project.Program->GetWindowCount(), 1);
    // The same object is kept and changed in place, so pointers to the first window survive.
    EXPECT_EQ(project.Program->GetWindow(0), first);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(Windows(*project.Program), (std::vector<TWindowState>{{{5, 6, 700, 500}, 12}}));
    EXPECT_EQ(panel_.DrawItemCount(), 1);
}

TEST_F(WindowTemplateCommandsTest, AnyChildNameIsAWindowAndAnUnknownOrientationIsNormal)
{
    TLayoutProject &project = Project(1000, 600);
    // Starts from orientation 2, so the 0 expected below can only come from applying the template.
    project.Root->SetScreenProperty(TRegionScreenProperty{1000, 600, 2, true});
    project.AddWindow(0, 0, 10, 10);
    Show(project.Region(), project.Program);
    panel_.ApplyTemplate(Template(R"(screenwidth="640" screenheight="480" screenorientation="180")",
                                  R"(<window left="0" top="0" right="640" bottom="240" filtertype="2147483647"/>)"
                                  R"(<pane left="0" top="240" right="640" bottom="480" filtertype="4194304"/>)"
                                  R"(<area left="1" top="2" right="3" bottom="14" filtertype="0"/>)"));
    EXPECT_EQ(project.Root->ScreenOrientation(), 0);
    // The three differently named records arrive in file order, the first in the existing window.
    // 2147483647 is the largest 32-bit signed value and must come through unchanged.
    EXPECT_EQ(Windows(*project.Program), (std::vector<TWindowState>{{{0, 0, 640, 240}, 2147483647},
                                                                     {{0, 240, 640, 480}, 4194304},
                                                                     {{1, 2, 3, 14}, 0}}));
}

TEST_F(WindowTemplateCommandsTest, ApplyingGivesTheRegionItsOwnScreenWithTextAntialiasing)
{
    TLayoutProject &project = Project(1000, 600);
    // The last field is false here, so the true expected of the child's screen below cannot be
    // inherited from the root.
    project.Root->SetScreenProperty(TRegionScreenProperty{1000, 600, 0, false});
    TRegionItem child(project.Root.get());
    model::TProgramItem *program = child.Content()->AddNewScript()->AddNewProgram(QStringLiteral("Q"));
    program->AddNewWindow(TWindowRect{0, 0, 1000, 600}, TWindowItem::kAllKinds);
    ASSERT_TRUE(child.UseParentScreenSettings());
    Show(&child, program);
    EXPECT_EQ(panel_.ScreenWidth(), 1000);
    // Saved from the inherited screen, applied to a screen of the region's own.
    const QString file = folder_.filePath(QStringLiteral("inherited.tpl"));
    panel_.SaveTemplate(file);
    panel_.ApplyTemplate(Template(R"(screenwidth="320" screenheight="240" screenorientation="90")"));
    EXPECT_FALSE(child.UseParentScreenSettings());
    TRegionScreenProperty screen;
    child.GetScreenProperty(screen);
    // The template's 90 degrees are held as orientation 1; the last save in this test writes them
    // as 90 again.
    EXPECT_EQ(screen, (TRegionScreenProperty{320, 240, 1, true}));
    EXPECT_EQ(project.Root->ScreenWidth(), 1000);
    // A template without windows deletes every window.
    EXPECT_EQ(program->GetWindowCount(), 0);
    EXPECT_EQ(panel_.DrawItemCount(), 0);
    EXPECT_EQ(panel_.size(), QSize(325, 245));

    workspace::TWindowTemplate saved;
    saved.LoadFromFile(file);
    // The child had no screen of its own when this file was saved, so the 1000 is the root's
    // width.
    EXPECT_EQ(saved.ScreenWidth, 1000);
    EXPECT_EQ(saved.GetCount(), 1);
    panel_.SaveTemplate(file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // Pins the exact text: the attribute order, and a root that closes itself when there are no
    // windows.
    EXPECT_TRUE(text.contains("<windows screenwidth=\"320\" screenheight=\"240\" screenorientation=\"90\"/>"))
        << text.constData();
    // The child region is local to this test and dies before the fixture's panel, so the panel
    // must let go of it first.
    panel_.SetItems(nullptr, nullptr, nullptr);
}

TEST_F(WindowTemplateCommandsTest, AFileThatFailsToLoadChangesNothing)
{
    TLayoutProject &project = Project(1000, 600);
    project.AddWindow(0, 0, 500, 600);
    project.AddWindow(500, 0, 1000, 600)->SetFilterType(8);
    TWindowItem *window = project.Program->GetWindow(0);
    AddPlay(window, QStringLiteral("p"));
    Show(project.Region(), project.Program);
    panel_.SetItems(project.Region(), project.Program, window);
    // Opens a preview so that the failing calls can be shown to leave it open.
    panel_.UpdatePreview(window, {window->GetPlay(0)});
    ASSERT_NE(panel_.Preview(), nullptr);
    const auto before = Windows(*project.Program);
    const QString missing = folder_.filePath(QStringLiteral("none.tpl"));
    const QString notXml = Write("<windows screenwidth=");
    const QString otherRoot = Write("<?xml version=\"1.0\"?><layout screenwidth=\"1\" screenheight=\"1\"/>");
    // The record lacks its bottom attribute, while the screen size is valid.
    const QString noAttribute = Template(R"(screenwidth="320" screenheight="240")",
                                         R"(<window left="0" top="0" right="10" filtertype="1"/>)");
    // The text "1x" must be refused as a whole, not read as 1.
    const QString notANumber = Template(R"(screenwidth="320" screenheight="240")",
                                        R"(<window left="0" top="0" right="10" bottom="1x" filtertype="1"/>)");
    const QString badScreen = Template(R"(screenwidth="wide" screenheight="240")");
    EXPECT_THROW(panel_.ApplyTemplate(missing), workspace::ETemplateFileError);
    EXPECT_THROW(panel_.ApplyTemplate(notXml), workspace::ETemplateXmlError);
    // Caught by hand because the message is checked too; the added failure covers a call that
    // returns without throwing.
    try {
        panel_.ApplyTemplate(otherRoot);
        ADD_FAILURE() << "no error";
    } catch (const workspace::ETemplateFormatError &e) {
        EXPECT_EQ(e.Message(), "Xml file format not correct.");
    }
    EXPECT_THROW(panel_.ApplyTemplate(noAttribute), model::EConvertError);
    EXPECT_THROW(panel_.ApplyTemplate(notANumber), model::EConvertError);
    EXPECT_THROW(panel_.ApplyTemplate(badScreen), model::EConvertError);
    EXPECT_EQ(Windows(*project.Program), before);
    // Two of the failing files carry a valid 320 x 240 screen, so a width still at 1000 shows that
    // the screen is not applied before the window records have been read.
    EXPECT_EQ(project.Root->ScreenWidth(), 1000);
    EXPECT_EQ(panel_.ScreenWidth(), 1000);
    EXPECT_EQ(panel_.DrawItemCount(), 2);
    EXPECT_NE(panel_.Preview(), nullptr);
    // A good one then closes the preview.
    panel_.ApplyTemplate(Template(R"(screenwidth="1000" screenheight="600")",
                                  R"(<window left="0" top="0" right="10" bottom="10" filtertype="1"/>)"));
    EXPECT_EQ(panel_.Preview(), nullptr);
    // The two windows shrink to the single record, and the template loads although it names no
    // orientation.
    EXPECT_EQ(project.Program->GetWindowCount(), 1);
}

TEST_F(WindowTemplateCommandsTest, NothingHappensWithoutARegionAndAProgram)
{
    TLayoutProject &project = Project(1000, 600);
    project.AddWindow(0, 0, 10, 10);
    const QString file = Template(R"(screenwidth="320" screenheight="240")");
    // Only the region is missing. Applied, this template without windows would delete the
    // program's window, so a count of 1 shows that nothing ran.
    panel_.SetItems(nullptr, project.Program, nullptr);
    panel_.ApplyTemplate(file);
    panel_.SaveTemplate(folder_.filePath(QStringLiteral("never.tpl")));
    EXPECT_EQ(project.Program->GetWindowCount(), 1);
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("never.tpl"))));
    // Now only the program is missing; a screen applied regardless would change the width to 320.
    panel_.SetItems(project.Region(), nullptr, nullptr);
    panel_.ApplyTemplate(file);
    EXPECT_EQ(project.Root->ScreenWidth(), 1000);
}

}  // namespace
}  // namespace workspacetest
