// Times the console builder, a whole process per run, on a media list of many
// small pictures against the floor of the same work done directly on the same
// files: "md5sum" over them plus one archive of them made as every archive is
// (TCompressUtility: 7za a -tzip -p..., at idle priority). Each count runs in
// its own folder; the cost per file shows whether the export bends upward as
// the list grows.
// Usage: console_bench [rounds] [file count...]   (default 2 rounds, 1000 10000)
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

double ConsoleSeconds(const QString &folder)
{
    QProcess console;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", folder + "/data");
    environment.insert("HOME", folder);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    console.setProcessEnvironment(environment);
    console.setWorkingDirectory(folder);
    QElapsedTimer timer;
    timer.start();
    Run(console, QCoreApplication::applicationDirPath() + "/doruneditor_console",
        {"-windowtemplate", "layout.tpl", "-medialist", "media.txt", "-output", folder + "/out/bench.package"});
    const double seconds = timer.nsecsElapsed() / 1e9;
    QDir(folder + "/out").removeRecursively();
    return seconds;
}

struct TResult {
    int Count = 0;
    double Floor = 1e9;
    double Console = 1e9;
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
    QDir().mkpath(folder + "/out");

    TResult result;
    result.Count = count;
    FloorSeconds(folder, names);  // brings the files into the page cache
    for (int round = 0; round < rounds; ++round) {
        result.Floor = std::min(result.Floor, FloorSeconds(folder, names));
        QDir().mkpath(folder + "/out");
        result.Console = std::min(result.Console, ConsoleSeconds(folder));
    }
    return result;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 2;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(std::max(1, atoi(argv[i])));
    if (counts.empty())
        counts = {1000, 10000};

    QTemporaryDir work(QDir::tempPath() + "/console_bench-XXXXXX");
    std::vector<TResult> results;
    for (int count : counts)
        results.push_back(Measure(work.path() + QStringLiteral("/n%1").arg(count), count, rounds));

    std::printf("%d-byte media, best of %d rounds\n", kFileSize, rounds);
    for (const TResult &r : results) {
        std::printf("%6d files: console %7.2f s, md5sum + 7za %7.2f s, ratio %.3f (goal <= 2.0 at 1000), "
                    "%.3f ms a file\n",
                    r.Count, r.Console, r.Floor, r.Console / r.Floor, 1000 * r.Console / r.Count);
    }
    for (std::size_t i = 1; i < results.size(); ++i) {
        std::printf("cost a file at %d / at %d: %.3f (goal <= 1.2)\n", results[i].Count, results[0].Count,
                    (results[i].Console / results[i].Count) / (results[0].Console / results[0].Count));
    }
    return 0;
}
