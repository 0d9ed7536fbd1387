// One tick of each text player at a 1920 x 1080 render size (background
// copy, text with its outline, quarter turn on turned screens), as a ratio
// to a memcpy of the same frame's bytes in the same run (goal at most 10).
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_measure.h"
#include "model/content_item.h"
#include "model/play_item.h"
#include "model/play_item_type.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "preview/player/play_context.h"
#include "preview/player/play_form_table.h"
#include "preview/standard_play_forms.h"
#include "preview/text/text_play_form.h"

namespace {

using bench::Median;

using Clock = std::chrono::steady_clock;
using model::TPlayItemType;

// Times a single call; the caller repeats it and takes the median.
template <class F>
double Microseconds(F f)
{
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Kind both marks the play item and selects the player from the form table, while Move and Speed
// are passed on as its move direction and speed.
struct TCase {
    const char *Name;
    TPlayItemType Kind;
    std::uint8_t Move;
    int Speed;
};

QString PageOfText()
{
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines << QString("Line %1 of a long text file that pages up the screen, with words & more words").arg(i);
    return lines.join("\r\n");
}

}  // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // No display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const TCase cases[] = {
        {"text file, bottom to top", TPlayItemType::TextFile, 3, 100},
        {"text file, right to left", TPlayItemType::TextFile, 2, 100},
        {"subtitle, right to left", TPlayItemType::SubtitleTextFile, 1, 36},
        {"subtitle, word", TPlayItemType::SubtitleTextFile, 0, 0},
        {"multi-line", TPlayItemType::MultiLineTextFile, 1, 100},
        {"RSS", TPlayItemType::RSSText, 1, 100},
    };
    // Orientation 1 swaps width and height, so both rounds draw 2,073,600 pixels and their ratios
    // can be compared.
    for (std::uint8_t orientation : {0, 1}) {
        model::TRegionItem region(nullptr);
        region.SetUseParentScreenSettings(false);
        model::TRegionScreenProperty screen;
        screen.ScreenWidth = orientation == 0 ? 1920 : 1080;
        screen.ScreenHeight = orientation == 0 ? 1080 : 1920;
        screen.ScreenOrientation = orientation;
        region.SetScreenProperty(screen);
        region.Content()->AddNewScript();
        model::TProgramItem *program = region.Content()->GetScript(0)->AddNewProgram("P");
        model::TWindowItem *window =
            program->AddNewWindow(model::TWindowRect{0, 0, screen.ScreenWidth, screen.ScreenHeight},
                                  model::TWindowItem::kAllKinds);
        for (const TCase &c : cases) {
            model::TPlayItem *item = window->AddNewPlay();
            item->SetPlayItemType(std::uint8_t(c.Kind));
            item->SetAspectRatio(1);
            // Three texts are in use: the multi-line kind gets a text with a [General] section,
            // the subtitle with Move 0 gets one word, and the other cases share the long page.
            item->SetInternalText(c.Kind == TPlayItemType::MultiLineTextFile
                                      ? "[General]\r\nText=A multi-line text/nmoving as one line across the sign\r\n"
                                      : c.Kind == TPlayItemType::SubtitleTextFile && c.Move == 0 ? "Subtitle"
                                                                                                  : PageOfText());
            item->SetFontName("Arial");
            // The same test as for the text gives the single word size 120, and everything else
            // size 12.
            item->SetFontSize(c.Kind == TPlayItemType::SubtitleTextFile && c.Move == 0 ? 120 : 12);
            item->SetFontColor(0xFFFFFF);
            item->SetShowOutline(true);
            item->SetOutlineColor(0x00FF00);
            item->SetBackgroundColor1(0x800000);
            item->SetBackgroundColor2(0x000080);
            item->SetMoveDirection(c.Move);
            item->SetMoveSpeed(c.Speed);
            item->SetStayTime(1000);
            item->SetPlayTimeType(2);
            // The player is looked up by the number just set on the item, so the two must agree.
            // It is resized before Play, so playing starts at the full render size.
            auto player = preview::StandardPlayForms()
                              .Find(std::uint8_t(c.Kind))
                              .Create(preview::TPlayContext::Standard(), true, 100);
            player->resize(screen.ScreenWidth, screen.ScreenHeight);
            player->Play(*window, *item);
            // The cast is unchecked, so each kind listed in cases must create a TTextPlayForm. A
            // kind with another player class would make the calls below undefined.
            auto *text = static_cast<preview::TTextPlayForm *>(player.get());
            // One tick runs untimed, so work done only on the first tick stays out of the samples.
            text->Timer1Timer();
            // The reference copies the frame's bytes in the same loop, so that
            // both see the same load of the machine.
            const QImage &frame = text->Display();
            // The vector is zero-filled on creation, so its memory has been written once before
            // the first timed copy.
            std::vector<uchar> target(size_t(frame.sizeInBytes()));
            std::vector<double> ticks;
            std::vector<double> copies;
            for (int i = 0; i < 60; ++i) {
                copies.push_back(Microseconds([&] {
                    std::memcpy(target.data(), frame.constBits(), target.size());
                    // The empty statement tells the compiler that the copied bytes may be read.
                    // Without it the memcpy could be removed as unused and the reference would
                    // measure nothing.
                    asm volatile("" : : "r"(target.data()) : "memory");
                }));
                ticks.push_back(Microseconds([&] { text->Timer1Timer(); }));
            }
            // With 60 samples Median returns the one at index 30 after sorting, so a few slow
            // passes do not move it. A tick of 4000 us against a copy of 800 us prints as 5.00 x.
            const double tick = Median(ticks);
            const double copy = Median(copies);
            std::printf("%-26s %s: %6.0f us a tick, memcpy of its %lld bytes %5.0f us: %5.2f x (goal <= 10)\n",
                        c.Name, orientation == 0 ? "upright" : "turned ", tick, (long long)frame.sizeInBytes(), copy,
                        tick / copy);
        }
    }
    // The goal is only printed: the exit code is 0 whatever the ratios were.
    return 0;
}
