// Times the two heavy paths of the setting documents against a reference
// doing the same work in the same run:
//  1. ExportConfigure of a kind that packs 50 files of its own (500 MiB in
//     all) against `7za a -tzip -p<password>` of the same files, both
//     archivers at idle priority as the suite runs its own; the fixed wait
//     before the archiver starts is left out. Rounds alternate, each
//     round's ratio counts.
//  2. Load plus save of a list document of 10,000 entries against python3's
//     configparser reading and writing the same file.
// The machine is shared, so besides the wall-clock medians the processor
// time of each export (this process and the archiver) is compared with that
// of the reference archiver.
// Usage: settings_bench [files] [MiB in total] [entries] [rounds]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench_archive.h"
#include "bench_files.h"
#include "bench_settings.h"
#include "bench_measure.h"
#include "core/config_manager.h"
#include "platform/mem_ini_file.h"
#include "settings/list_settings_file.h"
#include "settings/setting_manager.h"
#include "settings/setting_package.h"

namespace {

using bench::Median;

// A scalar kind whose package carries files of its own, as the logo and
// touch-screen kinds do.
class TBenchPackageFile : public settings::TScalarSettingsFile {
public:
    static constexpr settings::TSettingKind Kind = settings::TSettingKind::TouchScreen;
    TBenchPackageFile() : TScalarSettingsFile(Kind) {}

    QStringList Files;

    void SetDefaults() override {}
    void WriteConfigureXml(settings::TConfigureXml &Xml) const
    {
        for (const QString &file : Files) {
            Xml.Package().AddMember(file);
            Xml.Body.Add(2, "<file " + publish::TScriptText::Join({{"name", QFileInfo(file).fileName()}}) + "/>");
        }
        Xml.Info = QString::number(Files.size());
    }

protected:
    void ReadFrom(const platform::TMemIniFile &) override {}
    void WriteTo(platform::TMemIniFile &) const override {}
};

class TBenchItem : public settings::TSettingsItem {
public:
    QString Name;
    int Number = 0;
    bool Enabled = false;
    QString Address;

    void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) override
    {
        Name = Ini.ReadString(Section, "Name", QString());
        Number = Ini.ReadInteger(Section, "Number", 0);
        Enabled = Ini.ReadBool(Section, "Enabled", false);
        Address = Ini.ReadString(Section, "Address", QString());
    }
    void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const override
    {
        Ini.WriteString(Section, "Name", Name);
        Ini.WriteInteger(Section, "Number", Number);
        Ini.WriteBool(Section, "Enabled", Enabled);
        Ini.WriteString(Section, "Address", Address);
    }
};

class TBenchListFile : public settings::TListSettingsFile<TBenchItem> {
public:
    static constexpr settings::TSettingKind Kind = settings::TSettingKind::PlayPeriod;
    TBenchListFile() : TListSettingsFile(Kind, "PeriodItem_") {}
};


double ConfigParser(const QString &file, int rounds)
{
    const QString script = QStringLiteral(
        "import configparser, shutil, statistics, sys, time\n"
        "source, rounds = sys.argv[1], int(sys.argv[2])\n"
        "times = []\n"
        "for _ in range(rounds):\n"
        "    shutil.copyfile(source, source + '.py')\n"
        "    start = time.perf_counter()\n"
        "    parser = configparser.ConfigParser(interpolation=None, strict=False)\n"
        "    parser.optionxform = str\n"
        "    parser.read(source + '.py', encoding='utf-8')\n"
        "    with open(source + '.py', 'w', encoding='utf-8') as f:\n"
        "        parser.write(f)\n"
        "    times.append(time.perf_counter() - start)\n"
        "print(statistics.median(times))\n");
    QProcess python;
    python.start("python3", {"-c", script, file, QString::number(rounds)});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        qFatal("python3 failed: %s", python.readAllStandardError().constData());
    return python.readAllStandardOutput().trimmed().toDouble();
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int fileCount = argc > 1 ? atoi(argv[1]) : 50;
    const qint64 totalMiB = argc > 2 ? atoll(argv[2]) : 500;
    const int entries = argc > 3 ? atoi(argv[3]) : 10000;
    const int rounds = argc > 4 ? atoi(argv[4]) : 5;

    bench::TBenchSettings home;
    core::TConfigManager &config = home.Config();

    // 1. The setting package.
    settings::TSettingManager<TBenchPackageFile> manager;
    const QString media = home.FilePath("media");
    QDir().mkpath(media);
    for (int i = 0; i < fileCount; ++i) {
        const QString name = QStringLiteral("%1/member%2.bin").arg(media).arg(i, 2, 10, QLatin1Char('0'));
        bench::WriteIncompressibleFile(name, totalMiB * 1024 * 1024 / fileCount, std::uint64_t(i) + 1);
        manager.SettingsFile().Files << name;
    }
    std::vector<double> exports, exportCpu;
    std::vector<double> references, referenceCpu, ratios;
    for (int round = 0; round < rounds; ++round) {
        // The earlier package goes outside the timing, as the reference's
        // earlier archive does.
        QFile::remove(home.FilePath("out/bench.configure"));
        QElapsedTimer timer;
        double cpu = bench::CpuSecondsWithChildren();
        timer.start();
        manager.ExportConfigure(home.FilePath("out/bench.configure"));
        exports.push_back(timer.nsecsElapsed() / 1e9 - settings::TSettingPackage::kArchiverDelayMs / 1000.0);
        exportCpu.push_back(bench::CpuSecondsWithChildren() - cpu);
        cpu = bench::CpuSecondsWithChildren();
        references.push_back(bench::SevenZipSeconds(manager.SettingsFile().Files, home.FilePath("out/reference.zip"),
                                      config.SettingsPackagePassword));
        referenceCpu.push_back(bench::CpuSecondsWithChildren() - cpu);
        ratios.push_back(exports.back() / references.back());
    }
    const double exportTime = Median(exports);
    const double referenceTime = Median(references);
    const bench::TSpread ratio = bench::Spread(ratios);
    std::printf("ExportConfigure, %d members, %lld MiB: %.3f s; 7za a -tzip -p: %.3f s; ratio %.3f [%.3f, %.3f] "
                "(goal <= 1.2)\n",
                fileCount, static_cast<long long>(totalMiB), exportTime, referenceTime, ratio.Median, ratio.Lowest,
                ratio.Highest);
    std::printf("  processor time: %.3f s against %.3f s; ratio %.3f\n", Median(exportCpu), Median(referenceCpu),
                Median(exportCpu) / Median(referenceCpu));
    QDir(media).removeRecursively();

    // 2. Load and save of a long list.
    const QString listFile = home.FilePath("list.dpp");
    {
        TBenchListFile list;
        for (int i = 0; i < entries; ++i) {
            TBenchItem &item = list.AddNewItem();
            item.Name = QStringLiteral("entry %1").arg(i);
            item.Number = i * 7;
            item.Enabled = i % 2;
            item.Address = QStringLiteral("192.168.%1.%2").arg(i / 256 % 256).arg(i % 256);
        }
        list.CreateEmptyFile(listFile);
        list.SaveToFile(listFile);
    }
    std::vector<double> loads;
    for (int round = 0; round < std::max(rounds, 5); ++round) {
        TBenchListFile list;
        QElapsedTimer timer;
        timer.start();
        list.LoadFromFile(listFile);
        list.SaveToFile(listFile);
        loads.push_back(timer.nsecsElapsed() / 1e9);
        if (list.GetItemCount() != entries)
            qFatal("read %d entries", list.GetItemCount());
    }
    const double loadTime = Median(loads);
    const double pythonTime = ConfigParser(listFile, std::max(rounds, 5));
    std::printf("Load + save, %d entries: %.4f s; python3 configparser: %.4f s; ratio %.3f (goal <= 1.0)\n", entries,
                loadTime, pythonTime, loadTime / pythonTime);
    return 0;
}
