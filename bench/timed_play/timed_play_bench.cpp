// Times a timed-play package export of a list of 100 videos totalling 2 GiB
// against the floor of the same work done directly on the same files: their
// MD5 digests plus one archive of them, made as every archive of the
// suite is (TCompressUtility: 7za a -tzip -p..., at idle priority). The export
// is timed in its phases too: script with digests and copies, then volumes.
// Every input and output is deleted at the end.
// Usage: timed_play_bench [video count] [MiB in total] [rounds]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench_archive.h"
#include "bench_files.h"
#include "core/date_time_text.h"
#include "settings/timed_play_file.h"
#include "settings/timed_play_package_export_controller.h"

namespace {

bench::TArchiveTiming ExportRun(const settings::TTimedPlayFile &document, const QString &folder)
{
    using settings::TTimedPlayPackageExportController;
    const QString target = folder + "/out/list.package";
    bench::TArchiveTiming timing;
    QElapsedTimer timer;
    timer.start();
    {
        TTimedPlayPackageExportController controller(folder + "/temporary");
        controller.OnMessage = [&](TTimedPlayPackageExportController *, const QString &text, bool) {
            if (timing.FirstPhase == 0 && text.startsWith("Creating package"))
                timing.FirstPhase = timer.elapsed() / 1000.0;
        };
        controller.ExportPackage(document, target);
    }
    timing.Total = timer.elapsed() / 1000.0;
    QDir(folder + "/out").removeRecursively();
    return timing;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? atoi(argv[1]) : 100;
    const qint64 totalMiB = argc > 2 ? atoll(argv[2]) : 2048;
    const int rounds = argc > 3 ? atoi(argv[3]) : 2;

    QTemporaryDir work(QDir::tempPath() + "/timed_play_bench-XXXXXX");
    QDir().mkdir(work.path() + "/media");
    QStringList videos;
    const qint64 size = totalMiB * 1048576 / count;
    for (int i = 0; i < count; ++i) {
        videos << QStringLiteral("%1/media/clip%2.mp4").arg(work.path()).arg(i, 3, 10, QLatin1Char('0'));
        bench::WriteIncompressibleFile(videos.last(), size, i + 1);
    }

    // Every other item plays on time, so the script has every kind of line.
    settings::TTimedPlayFile document;
    for (int i = 0; i < count; ++i) {
        settings::TTimedPlayItem &item = document.AddNewItem();
        item.SetPlayType(i % 2);
        item.SetStartDate(core::NowDays());
        item.SetStopDate(core::NowDays() + 30);
        item.SetEnableTime1(true);
        item.SetTime1(0.5);
        item.SetRepeatTimes(1);
        item.SetFileName(videos[i]);
    }

    // The first floor run brings the files into the page cache for both.
    bench::DigestAndArchiveRun(videos, work.path());
    bench::TArchiveTiming floor, exported;
    for (int round = 0; round < rounds; ++round) {
        floor.KeepBest(bench::DigestAndArchiveRun(videos, work.path()));
        exported.KeepBest(ExportRun(document, work.path()));
    }
    std::printf("videos %d, total %lld MiB, best of %d rounds\n", count, static_cast<long long>(totalMiB), rounds);
    std::printf("floor:  %6.2f s (digests %.2f s, archiver %.2f s)\n", floor.Total, floor.FirstPhase,
                floor.Total - floor.FirstPhase);
    std::printf("export: %6.2f s (script, digests and copies %.2f s, volumes %.2f s)\n", exported.Total,
                exported.FirstPhase, exported.Total - exported.FirstPhase);
    std::printf("ratio export / floor: %.3f (goal <= 1.2)\n", exported.Total / floor.Total);
    return 0;
}
