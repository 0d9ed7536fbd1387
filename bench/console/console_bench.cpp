// Times the console builder, a whole process per run, on a media list of many
// small pictures against the floor of the same work done directly on the same
// files: "md5sum" over them plus one archive of them made as every archive is
// (TCompressUtility: 7za a -tzip -p..., at idle priority). Each count runs in
// its own folder; rounds alternate floor and console, and each round's ratio
// counts, so a machine busy with other work weighs on both sides alike; the
// console's lines go to the null device, as the floor's output does. Three
// more runs read its lines to split it: up to "Creating package" (start,
// digests, copies, scripts, the project copy), the archiver up to
// "Finished.", and the end (freeing the temporary files, leaving); reading
// the lines through a pipe adds a little to those runs. The cost per file
// shows whether the export bends upward as the list grows. The machine may be
// shared, so the processor time of both sides (the archiver's included) is
// compared too.
// Usage: console_bench [rounds] [file count...]   (default 5 rounds, 1000 10000)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_archive.h"
#include "bench_measure.h"
#include "core/compress_utility.h"
#include "core/config_manager.h"

namespace {

constexpr int kFileSize = 4096;

void WriteFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

// Distinct incompressible files, so every one is a media copy of its own.
QStringList MakeMedia(const QString &folder, int count)
{
    QDir().mkpath(folder);
    QStringList names;
    QByteArray bytes(kFileSize, Qt::Uninitialized);
    std::uint64_t x = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k + 8 <= kFileSize; k += 8) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            std::memcpy(bytes.data() + k, &x, 8);
        }
        names << QStringLiteral("m%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        WriteFile(folder + "/" + names.last(), bytes);
    }
    return names;
}

bool Run(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    const bool ok = process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    if (!ok)
        std::fprintf(stderr, "failed: %s\n", qPrintable(program));
    return ok;
}

double FloorSeconds(const QString &folder, const QStringList &names)
{
    QElapsedTimer timer;
    timer.start();
    QProcess md5sum;
    md5sum.setWorkingDirectory(folder + "/media");
    Run(md5sum, "md5sum", names);
    QStringList paths;
    for (const QString &name : names)
        paths << folder + "/media/" + name;
    WriteFile(folder + "/floor.txt", (paths.join("\r\n") + "\r\n").toUtf8());
    core::TCompressUtility::Compress(folder + "/floor.txt", folder + "/floor.zip",
                                     core::TConfigManager::DefaultContentPackagePassword);
    const double seconds = timer.nsecsElapsed() / 1e9;
    QFile::remove(folder + "/floor.zip");
    return seconds;
}

// A console run's wall seconds: the whole and its three phases.
struct TConsoleRun {
    double Total = 0;
    double BeforeArchive = 0;
    double Archive = 0;
    double After = 0;
};

// With `split`, the lines are read to time the phases; else they go to the
// null device and only the whole is timed.
TConsoleRun ConsoleRun(const QString &folder, bool split)
{
    QProcess console;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", folder + "/data");
    environment.insert("HOME", folder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    console.setProcessEnvironment(environment);
    console.setWorkingDirectory(folder);
    console.setStandardErrorFile(QProcess::nullDevice());
    if (!split)
        console.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    console.start(QCoreApplication::applicationDirPath() + "/doruneditor_console",
                  {"-windowtemplate", "layout.tpl", "-medialist", "media.txt", "-output", folder + "/out/bench.package"});
    double archiving = 0, finished = 0;
    const auto readLines = [&] {
        while (console.canReadLine()) {
            const QByteArray line = console.readLine();
            if (line.startsWith("Creating package"))
                archiving = timer.nsecsElapsed() / 1e9;
            else if (line.startsWith("Finished."))
                finished = timer.nsecsElapsed() / 1e9;
        }
    };
    while (console.waitForReadyRead(600000))
        readLines();
    console.waitForFinished(600000);
    TConsoleRun run;
    run.Total = timer.nsecsElapsed() / 1e9;
    readLines();
    if (console.exitStatus() != QProcess::NormalExit || console.exitCode() != 0 || (split && finished == 0))
        std::fprintf(stderr, "failed: doruneditor_console\n");
    run.BeforeArchive = archiving;
    run.Archive = finished - archiving;
    run.After = run.Total - finished;
    QDir(folder + "/out").removeRecursively();
    return run;
}

struct TResult {
    int Count = 0;
    std::vector<double> Floor, Console, Ratio, CpuRatio, BeforeArchive, Archive, After;
};

TResult Measure(const QString &folder, int count, int rounds)
{
    const QStringList names = MakeMedia(folder + "/media", count);
    WriteFile(folder + "/layout.tpl",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<windows screenwidth=\"640\" screenheight=\"480\" screenorientation=\"0\">\n"
              "  <window left=\"0\" top=\"0\" right=\"640\" bottom=\"480\" filtertype=\"2147483647\"/>\n"
              "</windows>\n");
    QStringList list;
    for (const QString &name : names)
        list << folder + "/media/" + name;
    WriteFile(folder + "/media.txt", (list.join("\n") + "\n").toUtf8());
    QDir().mkpath(folder + "/data");

    TResult result;
    result.Count = count;
    FloorSeconds(folder, names);  // brings the files into the page cache
    for (int round = 0; round < rounds; ++round) {
        double cpu = bench::CpuSecondsWithChildren();
        const double floor = FloorSeconds(folder, names);
        const double floorCpu = bench::CpuSecondsWithChildren() - cpu;
        QDir().mkpath(folder + "/out");
        cpu = bench::CpuSecondsWithChildren();
        const double console = ConsoleRun(folder, false).Total;
        const double consoleCpu = bench::CpuSecondsWithChildren() - cpu;
        result.Floor.push_back(floor);
        result.Console.push_back(console);
        result.Ratio.push_back(console / floor);
        result.CpuRatio.push_back(consoleCpu / floorCpu);
    }
    for (int round = 0; round < 3; ++round) {
        QDir().mkpath(folder + "/out");
        const TConsoleRun console = ConsoleRun(folder, true);
        result.BeforeArchive.push_back(console.BeforeArchive);
        result.Archive.push_back(console.Archive);
        result.After.push_back(console.After);
    }
    return result;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(std::max(1, atoi(argv[i])));
    if (counts.empty())
        counts = {1000, 10000};

    QTemporaryDir work(QDir::tempPath() + "/console_bench-XXXXXX");
    std::vector<TResult> results;
    for (int count : counts)
        results.push_back(Measure(work.path() + QStringLiteral("/n%1").arg(count), count, rounds));

    std::printf("%d-byte media, %d alternating rounds, medians [lowest, highest]\n", kFileSize, rounds);
    for (const TResult &r : results) {
        const bench::TSpread console = bench::Spread(r.Console), floor = bench::Spread(r.Floor);
        const bench::TSpread ratio = bench::Spread(r.Ratio);
        std::printf("%6d files: console %.3f s [%.3f, %.3f], md5sum + 7za %.3f s [%.3f, %.3f]\n", r.Count,
                    console.Median, console.Lowest, console.Highest, floor.Median, floor.Lowest, floor.Highest);
        const bench::TSpread cpu = bench::Spread(r.CpuRatio);
        std::printf("              ratio %.3f [%.3f, %.3f] (goal <= 2.0 at 1000), %.3f ms a file\n", ratio.Median,
                    ratio.Lowest, ratio.Highest, 1000 * console.Median / r.Count);
        std::printf("              processor time (the archiver's included) ratio %.3f [%.3f, %.3f]\n", cpu.Median,
                    cpu.Lowest, cpu.Highest);
        std::printf("              split runs: up to the archiver %.3f s, archiver %.3f s, the end %.3f s\n",
                    bench::Median(r.BeforeArchive), bench::Median(r.Archive), bench::Median(r.After));
    }
    for (std::size_t i = 1; i < results.size(); ++i) {
        const double first = bench::Median(results[0].Console) / results[0].Count;
        const double other = bench::Median(results[i].Console) / results[i].Count;
        std::printf("cost a file at %d / at %d: %.3f (goal <= 1.2)\n", results[i].Count, results[0].Count,
                    other / first);
    }
    return 0;
}
