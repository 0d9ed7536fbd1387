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
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "bench_measure.h"
#include "core/app_data_utility.h"
#include "core/compress_utility.h"
#include "core/config_manager.h"
#include "core/file_md5.h"
#include "settings/logo_file.h"
#include "settings/setting_package.h"

namespace {

using bench::Median;

double CpuSeconds() { return bench::CpuSeconds(RUSAGE_SELF) + bench::CpuSeconds(RUSAGE_CHILDREN); }

// The digests and the archive the export is made of, done directly.
double Reference(const QStringList &files, const QString &zip, const QString &password)
{
    QFile::remove(zip);
    QElapsedTimer timer;
    timer.start();
    QStringList digests;
    for (const QString &file : files)
        digests << core::ComputeFileMD5(file);
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(core::TCompressUtility::ArchiverPath(), QStringList{"a", "-tzip", "-p" + password, zip} + files);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("7za failed");
    if (digests.size() != files.size())
        qFatal("missing digests");
    return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int pictureCount = argc > 1 ? atoi(argv[1]) : 200;
    const qint64 totalMiB = argc > 2 ? atoll(argv[2]) : 400;
    const int rounds = argc > 3 ? atoi(argv[3]) : 3;

    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    core::TAppDataUtilityScope data;
    core::TConfigManager config;
    core::ConfigManager = &config;
    config.TemporaryFilePath = home.filePath("temporary");
    QDir().mkpath(home.filePath("out"));

    settings::TLogoManager manager;
    const QString pictures = home.filePath("pictures");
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
        QElapsedTimer timer;
        double cpu = CpuSeconds();
        timer.start();
        manager.ExportConfigure(home.filePath("out/logo.configure"));
        exports.push_back(timer.nsecsElapsed() / 1e9 - settings::TSettingPackage::kArchiverDelayMs / 1000.0);
        exportCpu.push_back(CpuSeconds() - cpu);
        cpu = CpuSeconds();
        references.push_back(Reference(files, home.filePath("out/reference.zip"), config.SettingsPackagePassword));
        referenceCpu.push_back(CpuSeconds() - cpu);
    }
    const double exportTime = Median(exports);
    const double referenceTime = Median(references);
    std::printf("Logo ExportConfigure, %d pictures, %lld MiB: %.3f s; MD5 digests + 7za a -tzip -p: %.3f s; "
                "ratio %.3f (goal <= 1.2)\n",
                pictureCount, static_cast<long long>(totalMiB), exportTime, referenceTime, exportTime / referenceTime);
    std::printf("  processor time: %.3f s against %.3f s; ratio %.3f\n", Median(exportCpu), Median(referenceCpu),
                Median(exportCpu) / Median(referenceCpu));
    core::ConfigManager = nullptr;
    return 0;
}
