// The text players on the program preview: every window of a program shows
// its text item, and the program ends when they have played out.
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/window_item.h"
#include "preview/preview_screen_form.h"
#include "preview/preview_window_form.h"
#include "preview/program_controller.h"
#include "preview/script_controller.h"
#include "preview/standard_play_forms.h"
#include "text_player_fixture.h"

namespace previewtest {
namespace {

using model::TPlayItemType;

model::TPlayItem *AddTextItem(model::TWindowItem *window, TPlayItemType kind, const QString &text,
                              std::uint8_t move, int speed)
{
    model::TPlayItem *play = AddPlay(window, kind, "text", 2);
    play->SetAspectRatio(1);
    play->SetInternalText(text);
    play->SetFontName("Arial");
    play->SetFontSize(24);
    play->SetFontColor(0xFFFFFF);
    play->SetMoveDirection(move);
    play->SetMoveSpeed(speed);
    play->SetRepeatTimes(1);
    play->SetBackgroundColor1(0x800000);
    play->SetBackgroundColor2(0x000080);
    return play;
}

TEST_F(PreviewTest, TextPlayersPlayTheirWindowsOnTheProgramPreview)
{
    TProject project(640, 240);
    model::TProgramItem *program = project.AddProgram("A", 0, 1);
    AddTextItem(AddWindow(program, 0, 0, 320, 120), TPlayItemType::TextFile, "Text file", 0, 0);
    AddTextItem(AddWindow(program, 320, 0, 640, 120), TPlayItemType::SubtitleTextFile, "Subtitle words", 0, 0);
    AddTextItem(AddWindow(program, 0, 120, 320, 240), TPlayItemType::MultiLineTextFile,
                "[General]\r\nText=Multi/nline\r\n", 1, 400);
    AddTextItem(AddWindow(program, 320, 120, 640, 240), TPlayItemType::RSSText, "", 1, 100);
    const preview::TPreviewServices services{&preview::StandardPlayForms(), {&Clock, nullptr}};
    preview::TPreviewScreenForm screen(nullptr, 50, project.Script(), services);
    screen.show();
    Clock.Advance(600);
    const QImage shot = Rgb(screen.grab().toImage());
    ASSERT_EQ(shot.size(), QSize(320, 120));
    SaveShot(shot, "text_players_screen");
    const auto &windows = screen.ScriptController().ProgramController().Windows();
    ASSERT_EQ(windows.size(), 4u);
    // Each window has its player and draws: white text on its colour
    // in the first, the gradients from their top row in the others.
    const char *titles[] = {"Text File...", "Subtitle Text File...", "Multi Line Text File...", "RSS Text..."};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(windows[i]->Player(), nullptr);
        EXPECT_EQ(windows[i]->Player()->windowTitle(), titles[i]);
    }
    bool white = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 160; ++x)
            white = white || shot.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white);
    EXPECT_EQ(shot.pixel(170, 0), qRgb(0, 0, 128));
    EXPECT_EQ(shot.pixel(170, 60), qRgb(0, 0, 128));
    // The stay of 2 s, the words, the line and the RSS line all end by 10 s:
    // the program's single pass is over and the windows stay, stopped.
    Clock.Advance(10000);
    for (const auto &window : windows)
        EXPECT_EQ(window->State(), preview::TPreviewState::Stopped);
    EXPECT_TRUE(LogLines().isEmpty());
}

}  // namespace
}  // namespace previewtest
