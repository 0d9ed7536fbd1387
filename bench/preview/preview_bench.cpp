// Picture effects and the program preview, measured against references of
// the same run:
//  1. a mid-effect tick of every entry effect at 1920 x 1080, as a ratio to a
//     memcpy of the frame's bytes (goal at most 10; 3 for the effects that
//     copy rectangles);
//  2. a program preview at zoom 100 with 16 windows of moving slides and
//     picture effects, on the real clock for 20 s offscreen (or the seconds
//     given as the first argument): CPU seconds per wall second (goal < 0.5).
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_measure.h"
#include "core/clock.h"
#include "model/content_item.h"
#include "model/play_item_type.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "preview/image/image_play_controller.h"
#include "preview/preview_screen_form.h"

namespace {

using bench::Median;
using bench::CpuSeconds;

using Clock = std::chrono::steady_clock;

// Fills the three bytes of a pixel from different mixes of x, y and seed, each cut to 8 bits. At x
// = 300, y = 2, seed 0 they are 44, 6 and 46. Seeds 0 and 100 shift each byte by 100, so the two
// pictures in main differ in every byte and an effect has no equal pixels to gain from.
QImage Picture(const QSize &size, int seed)
{
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        // The row address is asked for per row because QImage pads rows to a multiple of four
        // bytes.
        uchar *row = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            row[3 * x] = uchar(x + seed);
            row[3 * x + 1] = uchar(y * 3 + seed);
            row[3 * x + 2] = uchar((x ^ y) + seed);
        }
    }
    return image;
}

// Copies the frame 60 times and answers the median, so a few disturbed copies don't move the
// reference. The vector is zero-filled before the first timing, which keeps the first touch of its
// pages out of the figures.
double MemcpyMicroseconds(const QImage &frame)
{
    std::vector<uchar> target(size_t(frame.sizeInBytes()));
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) {
        const auto start = Clock::now();
        std::memcpy(target.data(), frame.constBits(), target.size());
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // Tells the compiler the copied bytes may be read here; otherwise it could drop the memcpy
        // as unused.
        asm volatile("" : : "r"(target.data()) : "memory");
    }
    return Median(times);
}

// The drawing ticks of the middle third of an effect at entry speed 22
// (about 39 ticks, the fade 97); the effects that draw once (No Effect) or
// at phase changes (Blink) count every drawing tick.
double EffectTickMicroseconds(int effect, const QImage &from, const QImage &to)
{
    QWidget control;
    control.resize(from.size());
    preview::TImagePlayController controller(&control, core::Clock());
    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        // Puts the from picture up with effect 1 and one tick, so that in all five rounds the
        // measured effect starts over the same old picture.
        controller.SetEffect(1);
        controller.Start(from);
        controller.Tick();
        controller.SetEffect(std::uint8_t(effect));
        controller.SetSpeed(22);
        controller.Start(to);
        const int ticks = effect == 2 ? 97 : effect == 3 ? 100 : 39;
        for (int i = 0; i < ticks + 2; ++i) {
            const auto start = Clock::now();
            const bool drew = controller.Tick();
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            // With 39 ticks the middle third is i = 13 to 25, at most 65 samples in five rounds.
            const bool middle = effect == 1 || effect == 3 || (i >= ticks / 3 && i < 2 * ticks / 3);
            // Ticks that drew nothing are left out, as their short times would pull the median
            // down.
            if (drew && middle)
                times.push_back(us);
        }
        controller.Stop();
    }
    return Median(times);
}

void ProgramPreview(int seconds)
{
    // Must outlive the form: the picture file goes when this folder is destroyed.
    QTemporaryDir folder;
    const QString picture = folder.filePath("picture.png");
    Picture(QSize(480, 270), 7).save(picture);
    model::TRegionItem region(nullptr);
    region.SetUseParentScreenSettings(false);
    model::TRegionScreenProperty screen;
    screen.ScreenWidth = 1920;
    screen.ScreenHeight = 1080;
    region.SetScreenProperty(screen);
    model::TScriptItem *script = region.Content()->AddNewScript();
    model::TProgramItem *program = script->AddNewProgram("bench");
    program->SetPlayTimeType(1);
    program->SetPlayTime(0);
    for (int i = 0; i < 16; ++i) {
        // Sixteen windows of 480 x 270 tile the 1920 x 1080 screen without gaps, four to a row: i
        // = 6 gives left 960, top 270.
        const int left = i % 4 * 480, top = i / 4 * 270;
        model::TWindowItem *window =
            program->AddNewWindow(model::TWindowRect{left, top, left + 480, top + 270}, model::TWindowItem::kAllKinds);
        for (int k = 0; k < 4; ++k) {
            model::TPlayItem *play = window->AddNewPlay();
            if (i % 2 == 0) {
                play->SetPlayItemType(std::uint8_t(model::TPlayItemType::ImageFile));
                play->SetFileName(picture);
                play->SetAspectRatio(1);
                // Only even i come here, so the values are 0 to 3, 8 to 11 and 16 to 19, starting
                // over at window 6 (24 % 24 = 0).
                play->SetEntryEffect(std::uint8_t((i * 4 + k) % 24));
                play->SetEntrySpeed(10);
                play->SetStayTime(2);
            } else {
                play->SetPlayItemType(std::uint8_t(model::TPlayItemType::Text));
                play->SetInternalText("{\\rtf1\\ansi\\fs48 Slide number " + QString::number(k) +
                                      " moving across the window}");
                play->SetBackgroundColor1(0x203040 * (k + 1));
                // The four slides of a text window take the directions 1 to 4 in turn.
                play->SetMoveDirection(std::uint8_t(k % 4 + 1));
                play->SetMoveSpeed(40);
            }
        }
    }
    preview::TPreviewScreenForm form(nullptr, 100, script);
    // The timer fires only once exec runs the event loop, and accept then ends exec. The form is
    // already built here, so its construction stays out of the measurement.
    QTimer::singleShot(seconds * 1000, &form, &QDialog::accept);
    QElapsedTimer wall;
    // RUSAGE_SELF adds up all threads of the process, so the result can pass 1.0 on several cores.
    // 8 CPU s in 20 s wall print as 0.400.
    const double cpuBefore = CpuSeconds(RUSAGE_SELF);
    wall.start();
    form.exec();
    const double cpu = CpuSeconds(RUSAGE_SELF) - cpuBefore;
    const double elapsed = wall.elapsed() / 1000.0;
    std::printf("program preview, 16 windows at zoom 100: %.2f CPU s in %.2f s wall = %.3f CPU s per s (goal < 0.5)\n",
                cpu, elapsed, cpu / elapsed);
}

}  // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks the platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A first argument that is no number reads as 0 and is raised to 1 second.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    const QSize size(1920, 1080);
    const QImage from = Picture(size, 0);
    const QImage to = Picture(size, 100);
    // Taken once, before the effects, and used as the divisor for all of them.
    const double copy = MemcpyMicroseconds(from);
    std::printf("memcpy of one 1920x1080 frame (%lld bytes): %.0f us\n", (long long)from.sizeInBytes(), copy);
    for (int effect = 1; effect <= 24; ++effect) {
        const double tick = EffectTickMicroseconds(effect, from, to);
        const bool copies = effect != 2 && effect != 23 && effect != 24;
        std::printf("effect %2d: %7.0f us a tick = %5.2f x memcpy (goal <= %d)\n", effect, tick, tick / copy,
                    copies ? 3 : 10);
    }
    ProgramPreview(seconds);
    return 0;
}
