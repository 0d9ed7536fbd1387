/*
 * Measures archiving of a file list in wall seconds, either by starting the archiver directly or
 * by taking digests first and then going through TCompressUtility. Processor time is read
 * separately, as a running total.
 */
#include "bench_archive.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <sys/resource.h>
#include <unistd.h>

#include "bench_measure.h"
#include "core/compress_utility.h"
#include "core/config_manager.h"
#include "core/file_md5.h"

namespace bench {

double SevenZipSeconds(const QStringList &files, const QString &zip, const QString &password)
{
    // The archiver's "a" command updates an archive that exists, so a leftover would change the
    // work being timed.
    QFile::remove(zip);
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    // This runs in the child between fork and exec, so the benchmark keeps its own priority.
    process.setChildProcessModifier([] {
        [[maybe_unused]] const int ignored = ::nice(19);
    });
    process.start(core::TCompressUtility::ArchiverPath(), QStringList{"a", "-tzip", "-p" + password, zip} + files);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("7za failed");
    return timer.nsecsElapsed() / 1e9;
}

TArchiveTiming DigestAndArchiveRun(const QStringList &files, const QString &folder)
{
    TArchiveTiming timing;
    QElapsedTimer timer;
    timer.start();
    for (const QString &fileName : files)
        core::ComputeFileMD5(fileName);
    timing.FirstPhase = timer.elapsed() / 1000.0;
    const QString list = folder + "/floor.txt";
    QFile listFile(list);
    if (!listFile.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(list));
    listFile.write((files.join("\r\n") + "\r\n").toUtf8());
    // Closing flushes the list before Compress is given its name; writing it counts as archiving
    // time.
    listFile.close();
    const QString zip = folder + "/floor.zip";
    core::TCompressUtility::Compress(list, zip, core::TConfigManager::DefaultContentPackagePassword);
    timing.Total = timer.elapsed() / 1000.0;
    QFile::remove(zip);
    return timing;
}

double CpuSecondsWithChildren() { return CpuSeconds(RUSAGE_SELF) + CpuSeconds(RUSAGE_CHILDREN); }

}  // namespace bench
