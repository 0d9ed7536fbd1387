// Times a content-package export of a project with 200 media files totalling
// 2 GiB against the floor of the same work done directly on the same files:
// their MD5 digests plus one archive of them, made as every archive of the
// suite is (TCompressUtility: 7za a -tzip -p..., at idle priority). Each phase
// is timed too: digests and copies, then archiving, for the export.
// Usage: package_bench [file count] [MiB in total] [rounds]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_archive.h"
#include "bench_files.h"
#include "model/content_item.h"
#include "model/file_db.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/export/package_export_controller.h"
#include "publish/package/package_volume_writer.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/play_item_writer_table.h"

namespace {

// A kind that carries one media file, as a video file item does.
class TMediaWriter : public publish::TPlayItemWriter {
public:
    QString TypeName() const override { return QStringLiteral("videofile"); }
    void WriteAttributes(publish::TPlayItemAttributes &a) const override
    {
        a.Line(a.Head());
        a.Line(a.File());
    }
};


// The copies alone, as the export makes them into its temporary folder.
double CopySeconds(const QStringList &media, const QString &folder)
{
    QDir().mkpath(folder + "/copies");
    QElapsedTimer timer;
    timer.start();
    for (const QString &fileName : media)
        QFile::copy(fileName, folder + "/copies/" + QFileInfo(fileName).fileName());
    const double seconds = timer.elapsed() / 1000.0;
    QDir(folder + "/copies").removeRecursively();
    return seconds;
}

bench::TArchiveTiming ExportRun(model::TFileDB &project, const publish::TPlayItemWriterTable &writers, const QString &folder)
{
    publish::TPackageExportParameter parameter;
    parameter.TemporaryPath = folder + "/temporary";
    bench::TArchiveTiming timing;
    QElapsedTimer timer;
    timer.start();
    {
        publish::TPackageExportController controller(parameter, writers);
        controller.OnMessage = [&](publish::TPackageExportController *, const QString &text, bool) {
            if (timing.FirstPhase == 0 && text.startsWith("Creating package"))
                timing.FirstPhase = timer.elapsed() / 1000.0;
        };
        controller.ExportPackage("Bench", project, {}, folder + "/out/bench.package");
    }
    timing.Total = timer.elapsed() / 1000.0;
    for (int k = 0; k < 20; ++k)
        QFile::remove(publish::TPackageVolumeWriter::VolumeFileName(folder + "/out/bench.package", k));
    return timing;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? atoi(argv[1]) : 200;
    const qint64 totalMiB = argc > 2 ? atoll(argv[2]) : 2048;
    const int rounds = argc > 3 ? atoi(argv[3]) : 2;

    QTemporaryDir work(QDir::tempPath() + "/package_bench-XXXXXX");
    QDir().mkdir(work.path() + "/media");
    QStringList media;
    const qint64 size = totalMiB * 1048576 / count;
    for (int i = 0; i < count; ++i) {
        media << QStringLiteral("%1/media/clip%2.mp4").arg(work.path()).arg(i, 3, 10, QLatin1Char('0'));
        bench::WriteIncompressibleFile(media.last(), size, i + 1);
    }

    model::TFileDB project;
    model::TProgramItem *program = project.Root()->Content()->AddNewScript()->AddNewProgram("Bench");
    model::TWindowItem *window = program->AddNewWindow({0, 0, 1920, 1080}, model::TWindowItem::kAllKinds);
    for (const QString &fileName : media) {
        model::TPlayItem *play = window->AddNewPlay();
        play->SetPlayItemType(model::PlayItemTypeCode(model::TPlayItemType::VideoFile));
        play->SetFileName(fileName);
    }
    publish::TPlayItemWriterTable writers;
    writers.Add(model::TPlayItemType::VideoFile, std::make_unique<TMediaWriter>());

    // The first floor run brings the files into the page cache for both.
    bench::DigestAndArchiveRun(media, work.path());
    bench::TArchiveTiming floor, exported;
    double copies = 1e9;
    for (int round = 0; round < rounds; ++round) {
        floor.KeepBest(bench::DigestAndArchiveRun(media, work.path()));
        exported.KeepBest(ExportRun(project, writers, work.path()));
        copies = std::min(copies, CopySeconds(media, work.path()));
    }
    std::printf("files %d, total %lld MiB, best of %d rounds\n", count, static_cast<long long>(totalMiB), rounds);
    std::printf("floor:  %6.2f s (digests %.2f s, archiver %.2f s)\n", floor.Total, floor.FirstPhase,
                floor.Total - floor.FirstPhase);
    std::printf("export: %6.2f s (scripts, digests and copies %.2f s, volumes %.2f s)\n", exported.Total,
                exported.FirstPhase, exported.Total - exported.FirstPhase);
    std::printf("copying the media files alone: %.2f s\n", copies);
    std::printf("ratio export / floor: %.3f (goal <= 1.2)\n", exported.Total / floor.Total);
    return 0;
}
