// The program preview steps through a schedule program by program, by repeat
// times and by play time.
#include <QApplication>
#include <QTimer>

#include "core/config_manager.h"
#include "model/program_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "preview/player/preview_errors.h"
#include "preview/preview_screen_form.h"
#include "preview/program_controller.h"
#include "preview/script_controller.h"
#include "preview/support/preview_test_support.h"
#include "support/test_folders.h"

namespace previewtest {
namespace {

using model::TPlayItemType;
using preview::TPreviewScreenForm;
using preview::TPreviewState;

class PreviewScreenTest : public PreviewTest {
protected:
    // Shows the screen (which starts the schedule) and delivers what it posted.
    void Show(int zoom = 50)
    {
        screen = std::make_unique<TPreviewScreenForm>(nullptr, zoom, project.Script(), TestServices());
        screen->show();
        Clock.Advance(0);
    }

    preview::TProgramController &Programs() const { return screen->ScriptController().ProgramController(); }
    int Plays(const QString &caption) const { return int(Journal().count("video play " + caption)); }

    TProject project{320, 240};
    std::unique_ptr<TPreviewScreenForm> screen;
};

TEST_F(PreviewScreenTest, IsAFixedModalToolWindowOfTheScaledScreen)
{
    TProject big(1920, 1080);
    TPreviewScreenForm form(nullptr, 20, big.Script(), TestServices());
    EXPECT_EQ(form.windowTitle(), "Preview...");
    EXPECT_EQ(form.size(), QSize(384, 216));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.isModal());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
}

// A window that wraps loops while another is in its pass; when the last one
// ends its pass, both start again together. After the last pass the window
// that ended it stays stopped, and the looping one stops at its next wrap,
// when no window is playing any more.
TEST_F(PreviewScreenTest, ProgramRepeatTimesPassesThenTheWindowsStopOnTheirLastItems)
{
    model::TProgramItem *program = project.AddProgram("A", 0, 3);
    model::TWindowItem *left = AddWindow(program, 0, 0, 160, 240);
    model::TWindowItem *right = AddWindow(program, 160, 0, 320, 240);
    AddPlay(left, TPlayItemType::VideoFile, "L", 1);
    AddPlay(right, TPlayItemType::VideoFile, "R1", 1);
    AddPlay(right, TPlayItemType::VideoFile, "R2", 1);
    Show();
    ASSERT_EQ(Programs().Windows().size(), 2u);
    EXPECT_EQ(Programs().Windows()[1]->geometry(), QRect(80, 0, 80, 120));
    Clock.Advance(5999);
    EXPECT_EQ(Plays("R1"), 3);
    EXPECT_EQ(Plays("R2"), 3);
    EXPECT_EQ(screen->ScriptController().PlayedCount(), 2);
    EXPECT_EQ(Programs().Windows()[0]->State(), TPreviewState::Looped);
    Clock.Advance(1);
    EXPECT_EQ(screen->ScriptController().PlayedCount(), 3);
    EXPECT_EQ(Programs().Windows()[1]->State(), TPreviewState::Stopped);
    EXPECT_EQ(Programs().Windows()[0]->State(), TPreviewState::Looped);
    Clock.Advance(1000);
    EXPECT_EQ(Programs().Windows()[0]->State(), TPreviewState::Stopped);
    // L: its item and a wrap in each pass, and the wrap that ended the pass.
    EXPECT_EQ(Plays("L"), 9);
    Clock.Advance(10000);
    EXPECT_EQ(Plays("L"), 9);
    EXPECT_EQ(Plays("R1"), 3);
    EXPECT_NE(Programs().Windows()[1]->Player(), nullptr);
}

TEST_F(PreviewScreenTest, AProgramWithoutWindowsIsSkipped)
{
    AddPlay(AddWindow(project.AddProgram("A", 0, 1), 0, 0, 320, 240), TPlayItemType::VideoFile, "a", 2);
    project.AddProgram("B", 0, 1);
    AddPlay(AddWindow(project.AddProgram("C", 0, 1), 0, 0, 320, 240), TPlayItemType::VideoFile, "c", 2);
    Show();
    EXPECT_EQ(screen->ScriptController().ProgramIndex(), 0);
    Clock.Advance(2000);
    EXPECT_EQ(screen->ScriptController().ProgramIndex(), 2);
    EXPECT_EQ(Programs().ProgramItem(), project.Script()->GetProgram(2));
    // After the last program of several the windows are stopped and freed.
    Clock.Advance(2000);
    EXPECT_TRUE(Programs().Windows().empty());
    EXPECT_EQ(Plays("a"), 1);
    EXPECT_EQ(Plays("c"), 1);
    Clock.Advance(10000);
    EXPECT_EQ(Plays("a"), 1);
}

TEST_F(PreviewScreenTest, PlayTimeEndsAProgramAtTheFirstCheckPastItAndTheLastRepeats)
{
    AddPlay(AddWindow(project.AddProgram("A", 1, 1, 10), 0, 0, 320, 240), TPlayItemType::VideoFile, "a", 3);
    AddPlay(AddWindow(project.AddProgram("B", 1, 1, 10), 0, 0, 320, 240), TPlayItemType::VideoFile, "b", 3);
    Show();
    Clock.Advance(10800);
    EXPECT_EQ(screen->ScriptController().ProgramIndex(), 0);
    // 11 whole seconds after the start, at the check of 11.1 s.
    Clock.Advance(300);
    EXPECT_EQ(screen->ScriptController().ProgramIndex(), 1);
    EXPECT_EQ(Plays("a"), 4);
    Clock.Advance(60000);
    EXPECT_EQ(screen->ScriptController().ProgramIndex(), 1);
    EXPECT_EQ(Plays("b"), 21);
}

TEST_F(PreviewScreenTest, RepeatTimesZeroPlaysOnePass)
{
    AddPlay(AddWindow(project.AddProgram("A", 0, 0), 0, 0, 320, 240), TPlayItemType::VideoFile, "a", 1);
    AddPlay(AddWindow(project.AddProgram("B", 0, 1), 0, 0, 320, 240), TPlayItemType::VideoFile, "b", 1);
    Show();
    Clock.Advance(1000);
    EXPECT_EQ(Plays("a"), 1);
    EXPECT_EQ(screen->ScriptController().ProgramIndex(), 1);
}

TEST_F(PreviewScreenTest, PlayTimeZeroRepeatsForEver)
{
    AddPlay(AddWindow(project.AddProgram("A", 1, 1, 0), 0, 0, 320, 240), TPlayItemType::VideoFile, "a", 1);
    AddPlay(AddWindow(project.AddProgram("B", 0, 1), 0, 0, 320, 240), TPlayItemType::VideoFile, "b", 1);
    Show();
    Clock.Advance(100000);
    EXPECT_EQ(Plays("a"), 101);
    EXPECT_EQ(Plays("b"), 0);
}

TEST_F(PreviewScreenTest, ASingleProgramKeepsItsWindowsAfterItsPasses)
{
    AddPlay(AddWindow(project.AddProgram("A", 0, 2), 0, 0, 320, 240), TPlayItemType::VideoFile, "a", 1);
    Show();
    for (int i = 0; i < 5; ++i) { Clock.Advance(1000); qDebug() << Journal() << int(Programs().Windows()[0]->State()) << screen->ScriptController().PlayedCount(); }
    EXPECT_EQ(Plays("a"), 2);
    ASSERT_EQ(Programs().Windows().size(), 1u);
    EXPECT_EQ(Programs().Windows()[0]->State(), TPreviewState::Stopped);
    EXPECT_NE(Programs().Windows()[0]->Player(), nullptr);
}

TEST_F(PreviewScreenTest, AScheduleWithoutProgramsShowsABlackScreen)
{
    Show(100);
    EXPECT_FALSE(screen->ScriptController().PlayNextProgram());
    EXPECT_TRUE(Programs().Windows().empty());
    const QImage shot = screen->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(320, 240));
    EXPECT_EQ(shot.pixel(160, 120), qRgb(0, 0, 0));
    EXPECT_THROW(Programs().Play(false), preview::EPreviewError);
}

TEST_F(PreviewScreenTest, FiresOnWindowStateForEveryStatePosted)
{
    AddPlay(AddWindow(project.AddProgram("A", 0, 5), 0, 0, 320, 240), TPlayItemType::VideoFile, "a", 1);
    screen = std::make_unique<TPreviewScreenForm>(nullptr, 50, project.Script(), TestServices());
    screen->show();
    int states = 0;
    auto check = screen->OnWindowState;
    screen->OnWindowState = [&](QObject *sender) {
        EXPECT_EQ(sender, screen.get());
        ++states;
        check(sender);
    };
    Clock.Advance(1000);
    // Playing at the start, then Stopped and Playing at the restart.
    EXPECT_EQ(states, 3);
}

// The preview the main window opens: a project built by the model, played by
// the standard players at the zoom of the setting, freed when closed.
TEST_F(PreviewScreenTest, ExecutePreviewScreenPlaysAProjectOfTheModel)
{
    core::TConfigManager config;
    config.WindowScale = 25;
    core::ConfigManager = &config;
    TProject screenProject(640, 480);
    model::TProgramItem *program = screenProject.AddProgram("A", 0, 1);
    const QString picture = testsupport::TestHome() + "/screen.png";
    ASSERT_TRUE(Gradient(QSize(32, 32), 128).save(picture));
    model::TPlayItem *image = AddPlay(AddWindow(program, 0, 0, 320, 480), TPlayItemType::ImageFile, "i", 1, picture);
    image->SetAspectRatio(1);
    image->SetEntryEffect(22);  // "Round Enlarge"
    image->SetEntrySpeed(50);
    model::TPlayItem *slide = AddPlay(AddWindow(program, 320, 0, 640, 480), TPlayItemType::Text, "t", 1);
    slide->SetInternalText("{\\rtf1\\ansi\\fs48 Preview}");
    slide->SetBackgroundColor1(0x0000FF);  // red (red in the lowest byte)
    slide->SetMoveDirection(1);
    slide->SetMoveSpeed(60);
    QImage middle;
    bool stoppedAtEnd = false;
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TPreviewScreenForm *>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->size(), QSize(160, 120));
        EXPECT_EQ(form->ZoomPercent(), 25);
        Clock.Advance(600);
        middle = form->grab().toImage();
        Clock.Advance(20000);
        const auto &windows = form->ScriptController().ProgramController().Windows();
        stoppedAtEnd = windows.empty();
        form->close();
    });
    preview::ExecutePreviewScreen(nullptr, screenProject.Script());
    core::ConfigManager = nullptr;
    ASSERT_EQ(middle.size(), QSize(160, 120));
    SaveShot(middle, "preview_screen");
    // The picture in the left half, the slide on its red background in the right.
    EXPECT_NE(middle.pixel(40, 60), qRgb(0, 0, 0));
    EXPECT_EQ(middle.pixel(150, 2), qRgb(255, 0, 0));
    // One program: after its pass the windows stay, stopped.
    EXPECT_FALSE(stoppedAtEnd);
    EXPECT_TRUE(LogLines().isEmpty());
}

}  // namespace
}  // namespace previewtest
