// Times ExportConfigure of a logo document of 200 pictures (400 MiB in all,
// made here) against a reference doing the same work in the same run: the
// MD5 digests of the 200 files plus `7za a -tzip -p<password>` of them. The
// fixed wait before the archiver starts is left out of the export. The
// machine is shared, so besides the wall-clock medians the processor time of
// each (this process and the archiver) is compared too.
// Usage: logo_bench [pictures] [MiB in total] [rounds]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_archive.h"
#include "bench_files.h"
#include "bench_settings.h"
#include "bench_measure.h"
#include "core/config_manager.h"
#include "core/file_md5.h"
#include "settings/logo_file.h"
#include "settings/setting_package.h"

namespace {

using bench::Median;

// The digests and the archive the export is made of, done directly.
double Reference(const QStringList &files, const QString &zip, const QString &password)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &file : files)
        core::ComputeFileMD5(file);
    return timer.nsecsElapsed() / 1e9 + bench::SevenZipSeconds(files, zip, password);
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int pictureCount = argc > 1 ? atoi(argv[1]) : 200;
    const qint64 totalMiB = argc > 2 ? atoll(argv[2]) : 400;
    const int rounds = argc > 3 ? atoi(argv[3]) : 3;

    bench::TBenchSettings home;
    core::TConfigManager &config = home.Config();

    settings::TLogoManager manager;
    const QString pictures = home.FilePath("pictures");
    QDir().mkpath(pictures);
    QStringList files;
    for (int i = 0; i < pictureCount; ++i) {
        const QString name = QStringLiteral("%1/logo%2.png").arg(pictures).arg(i, 3, 10, QLatin1Char('0'));
        bench::WriteIncompressibleFile(name, totalMiB * 1024 * 1024 / pictureCount, std::uint64_t(i) + 1);
        settings::TLogoItem &item = manager.SettingsFile().AddNewItem();
        item.SetImageFile(name);
        item.SetX(-10 - i);
        item.SetY(10 + i);
        files << name;
    }

    std::vector<double> exports, exportCpu;
    std::vector<double> references, referenceCpu;
    for (int round = 0; round < rounds; ++round) {
        // The earlier package goes outside the timing, as the reference's
        // earlier archive does.
        QFile::remove(home.FilePath("out/logo.configure"));
        QElapsedTimer timer;
        double cpu = bench::CpuSecondsWithChildren();
        timer.start();
        manager.ExportConfigure(home.FilePath("out/logo.configure"));
        exports.push_back(timer.nsecsElapsed() / 1e9 - settings::TSettingPackage::kArchiverDelayMs / 1000.0);
        exportCpu.push_back(bench::CpuSecondsWithChildren() - cpu);
        cpu = bench::CpuSecondsWithChildren();
        references.push_back(Reference(files, home.FilePath("out/reference.zip"), config.SettingsPackagePassword));
        referenceCpu.push_back(bench::CpuSecondsWithChildren() - cpu);
    }
    const double exportTime = Median(exports);
    const double referenceTime = Median(references);
    std::printf("Logo ExportConfigure, %d pictures, %lld MiB: %.3f s; MD5 digests + 7za a -tzip -p: %.3f s; "
                "ratio %.3f (goal <= 1.2)\n",
                pictureCount, static_cast<long long>(totalMiB), exportTime, referenceTime, exportTime / referenceTime);
    std::printf("  processor time: %.3f s against %.3f s; ratio %.3f\n", Median(exportCpu), Median(referenceCpu),
                Median(exportCpu) / Median(referenceCpu));
    return 0;
}
