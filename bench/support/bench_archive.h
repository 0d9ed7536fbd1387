// The archiver references of the package benchmarks.
//  - SevenZipSeconds: wall seconds of `7za a -tzip -p<password> <zip> <files>`
//    at idle priority, as the suite runs its archiver (TCompressUtility), its
//    output discarded, after removing an earlier <zip>; ends the benchmark
//    (qFatal) when 7za fails.
//  - DigestAndArchiveRun: what a content export is made of, done directly:
//    the MD5 digests of the files (FirstPhase), then one archive of them made
//    as every archive is (TCompressUtility, at idle priority) with the
//    default content password, in <folder>; the archive is removed again.
//  - CpuSecondsWithChildren: processor seconds of this process and of its
//    finished children.
#pragma once

#include <QString>
#include <QStringList>

namespace bench {

double SevenZipSeconds(const QStringList &files, const QString &zip, const QString &password);

// Seconds of a run: the whole, and its first phase (the digests, with the
// copies and the script for an export); the rest is archiving.
struct TArchiveTiming {
    double Total = 1e9;
    double FirstPhase = 0;

    void KeepBest(const TArchiveTiming &other)
    {
        if (other.Total < Total)
            *this = other;
    }
};

TArchiveTiming DigestAndArchiveRun(const QStringList &files, const QString &folder);

double CpuSecondsWithChildren();

}  // namespace bench
