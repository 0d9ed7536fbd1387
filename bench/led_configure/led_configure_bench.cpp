// Times the LED configure package of the LED screen parameter kind, 20
// controller files of 500 MiB in all written by the benchmark, against
// `7za a -tzip -p<password>` of the same files in the same run; the fixed
// wait before the archiver starts is left out. The machine is shared, so
// besides the wall-clock medians the processor time of each export (this
// process and the archiver) is compared with that of the reference. Every
// file it made is deleted at the end.
// Usage: led_configure_bench [files] [MiB in total] [rounds]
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
#include "settings/led_screen_parameter_file.h"
#include "settings/setting_package.h"

namespace {

using bench::Median;

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int fileCount = argc > 1 ? atoi(argv[1]) : 20;
    const qint64 totalMiB = argc > 2 ? atoll(argv[2]) : 500;
    const int rounds = argc > 3 ? atoi(argv[3]) : 3;

    bench::TBenchSettings home;
    core::TConfigManager &config = home.Config();

    settings::TLedScreenParameterManager manager;
    settings::TLedScreenParameterFile &document = manager.SettingsFile();
    const QString controllers = home.FilePath("controllers");
    QDir().mkpath(controllers);
    QStringList files;
    for (int i = 0; i < fileCount; ++i) {
        const QString name = QStringLiteral("%1/controller%2.rcvbp").arg(controllers).arg(i, 2, 10, QLatin1Char('0'));
        bench::WriteIncompressibleFile(name, totalMiB * 1024 * 1024 / fileCount, std::uint64_t(i) + 1);
        document.AddFile(name);
        files << name;
    }

    std::vector<double> exports, exportCpu, references, referenceCpu;
    for (int round = 0; round < rounds; ++round) {
        // The earlier package goes outside the timing, as the reference's
        // earlier archive does.
        QFile::remove(home.FilePath("out/bench.ledconfigure"));
        QElapsedTimer timer;
        double cpu = bench::CpuSecondsWithChildren();
        timer.start();
        manager.ExportConfigure(home.FilePath("out/bench.ledconfigure"));
        exports.push_back(timer.nsecsElapsed() / 1e9 - settings::TSettingPackage::kArchiverDelayMs / 1000.0);
        exportCpu.push_back(bench::CpuSecondsWithChildren() - cpu);
        cpu = bench::CpuSecondsWithChildren();
        references.push_back(bench::SevenZipSeconds(files, home.FilePath("out/reference.zip"), config.LedConfigurePackagePassword));
        referenceCpu.push_back(bench::CpuSecondsWithChildren() - cpu);
    }
    const double exportTime = Median(exports);
    const double referenceTime = Median(references);
    std::printf("LED configure package, %d controller files, %lld MiB: %.3f s; 7za a -tzip -p: %.3f s; ratio %.3f "
                "(goal <= 1.2)\n",
                fileCount, static_cast<long long>(totalMiB), exportTime, referenceTime, exportTime / referenceTime);
    std::printf("  processor time: %.3f s against %.3f s; ratio %.3f\n", Median(exportCpu), Median(referenceCpu),
                Median(exportCpu) / Median(referenceCpu));
    return 0;
}
