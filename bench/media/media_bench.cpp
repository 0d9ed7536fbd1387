// The video file player's cost, measured against a reference of the same
// run: a 1080p H.264 clip (made by ffmpeg, 10 s at 30 frames a second, or
// the seconds given as the first argument) played to its end in a preview
// window of 960 x 540 offscreen, in CPU seconds of this process, as a ratio
// to the CPU seconds of `gst-launch-1.0 filesrc ! decodebin ! fakesink`
// decoding the same clip (goal at most 2).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

#include "bench_measure.h"
#include "model/content_item.h"
#include "model/play_item.h"
#include "model/play_item_type.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "preview/preview_window_form.h"

namespace {

using bench::CpuSeconds;

bool Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        return false;
    }
    return true;
}

// CPU seconds of the player from Play to the end of the clip, and the wall seconds.
std::pair<double, double> PlayerSeconds(const QString &clip)
{
    model::TRegionItem region(nullptr);
    region.SetUseParentScreenSettings(false);
    model::TRegionScreenProperty screen;
    screen.ScreenWidth = 1920;
    screen.ScreenHeight = 1080;
    region.SetScreenProperty(screen);
    region.Content()->AddNewScript();
    model::TProgramItem *program = region.Content()->GetScript(0)->AddNewProgram("P");
    model::TWindowItem *window = program->AddNewWindow(model::TWindowRect{0, 0, 1920, 1080}, model::TWindowItem::kAllKinds);
    model::TPlayItem *play = window->AddNewPlay();
    play->SetPlayItemType(model::PlayItemTypeCode(model::TPlayItemType::VideoFile));
    play->SetFileName(clip);

    QWidget screenForm;
    screenForm.resize(960, 540);
    preview::TPreviewWindowForm form(&screenForm, 50, window);
    form.setGeometry(0, 0, 960, 540);
    form.OnLoop = [](QObject *, bool &Continue) { Continue = false; };
    screenForm.show();

    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (form.State() == preview::TPreviewState::Stopped)
            loop.quit();
    });
    const double cpu = CpuSeconds(RUSAGE_SELF);
    QElapsedTimer wall;
    wall.start();
    form.PlayWindow();
    check.start(20);
    loop.exec();
    return {CpuSeconds(RUSAGE_SELF) - cpu, double(wall.elapsed()) / 1000};
}

}  // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? QString(argv[1]).toDouble() : 10;
    QTemporaryDir folder;
    const QString clip = folder.filePath("clip1080.mp4");
    if (!Run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                        QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds), "-c:v", "libx264",
                        "-preset", "veryfast", "-pix_fmt", "yuv420p", clip}))
        return 1;

    const double before = CpuSeconds(RUSAGE_CHILDREN);
    QElapsedTimer wall;
    wall.start();
    if (!Run("gst-launch-1.0", {"-q", "filesrc", "location=" + clip, "!", "decodebin", "!", "fakesink"}))
        return 1;
    const double reference = CpuSeconds(RUSAGE_CHILDREN) - before;
    const double referenceWall = double(wall.elapsed()) / 1000;

    const auto [player, playerWall] = PlayerSeconds(clip);
    std::printf("clip: 1920x1080 H.264, %.1f s at 30 frames a second\n", seconds);
    std::printf("gst-launch decodebin ! fakesink: %.2f CPU s (%.2f s wall)\n", reference, referenceWall);
    std::printf("video file player at 960x540:    %.2f CPU s (%.2f s wall)\n", player, playerWall);
    std::printf("ratio: %.2f (goal at most 2)\n", reference > 0 ? player / reference : 0.0);
    return 0;
}
