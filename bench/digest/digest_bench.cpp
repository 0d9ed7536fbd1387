// Digest throughput of one large file: this suite's in-process digest against
// md5sum on the same file, in one run, both with the file in the page cache;
// then the digest cache: a first call that digests the file and a second one
// for the unchanged file, answered from the cache without reading it.
// Usage: digest_bench [size in MiB, default 1024] [folder, default the temp folder]
// The cache lives in a data folder of its own under the chosen folder.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <cstdio>

#include "core/app_data_utility.h"
#include "core/file_md5.h"
#include "core/file_md5_manager.h"

namespace {

void WriteFile(const QString &name, qint64 mebibytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(name));
    QByteArray block(1 << 20, Qt::Uninitialized);
    QRandomGenerator generator(1);
    for (qint64 i = 0; i < mebibytes; ++i) {
        generator.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        file.write(block);
    }
}

double Seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mebibytes = argc > 1 ? QString(argv[1]).toLongLong() : 1024;
    const QString folder = argc > 2 ? QString(argv[2]) : QDir::tempPath();
    const QString name = folder + "/digest_bench.bin";
    WriteFile(name, mebibytes);

    // Warm the page cache so both readers see the same file state.
    core::ComputeFileMD5(name);

    double best[2] = {1e9, 1e9};
    QString digests[2];
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        digests[0] = core::ComputeFileMD5(name);
        best[0] = std::min(best[0], Seconds(timer));

        timer.restart();
        QProcess md5sum;
        md5sum.start("md5sum", {name});
        md5sum.waitForFinished(-1);
        best[1] = std::min(best[1], Seconds(timer));
        digests[1] = QString::fromUtf8(md5sum.readAllStandardOutput()).section(' ', 0, 0);
    }

    // The digest cache, in a data folder of its own.
    const QString dataHome = folder + "/digest_bench_data";
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    double cacheSeconds[2] = {0, 0};
    QString cacheDigests[2];
    {
        core::TAppDataUtilityScope data;
        QFile::remove(core::TFileMD5Manager::CacheFileName());
        core::TFileMD5Manager manager;
        manager.Load();
        for (int call = 0; call < 2; ++call) {
            QElapsedTimer timer;
            timer.start();
            cacheDigests[call] = manager.GetFileMD5(name);
            cacheSeconds[call] = Seconds(timer);
        }
    }
    QDir(dataHome).removeRecursively();
    QFile::remove(name);

    const double megabytes = double(mebibytes);
    std::printf("file size:        %lld MiB\n", static_cast<long long>(mebibytes));
    std::printf("in process:       %.3f s  %.0f MiB/s  %s\n", best[0], megabytes / best[0], qPrintable(digests[0]));
    std::printf("md5sum:           %.3f s  %.0f MiB/s  %s\n", best[1], megabytes / best[1], qPrintable(digests[1]));
    std::printf("time ratio:       %.3f (in process / md5sum)\n", best[0] / best[1]);
    std::printf("cache, first call:  %.3f s  %s\n", cacheSeconds[0], qPrintable(cacheDigests[0]));
    std::printf("cache, second call: %.6f s  %s\n", cacheSeconds[1], qPrintable(cacheDigests[1]));
    return digests[0] == digests[1] && cacheDigests[0] == digests[0] && cacheDigests[1] == digests[0] ? 0 : 1;
}
