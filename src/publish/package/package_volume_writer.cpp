/*
 * Walks the member list once, filling the splitter and archiving its content whenever the next
 * member would not fit. The archives go to temporary names held by a local TPendingPackageFiles,
 * whose destructor deletes them if an exception leaves Write. Only after the last volume are they
 * renamed and surplus volumes deleted.
 */
#include "publish/package/package_volume_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "publish/package/package_archive.h"
#include "publish/package/package_export_errors.h"
#include "publish/package/pending_package_files.h"

namespace publish {

namespace {

// Volumes an earlier export may have left: numbers below this one.
constexpr int kVolumeNumbersChecked = 20;

}  // namespace

QString TPackageVolumeWriter::VolumeFileName(const QString &Target, int Index)
{
    return Index == 0 ? Target : QStringLiteral("%1_%2").arg(Target).arg(Index);
}

void TPackageVolumeWriter::Write(const QStringList &Members, const QString &Target)
{
    TPendingPackageFiles pending;
    TPackageVolumeSplitter splitter(limit_);
    QSet<QString> placed;
    int count = 0;
    const auto writeVolume = [&] {
        const QString volume = VolumeFileName(Target, count);
        if (OnVolume)
            OnVolume(volume);
        ArchivePackageMembers(temporaryFiles_, splitter.Take(), pending.Add(volume));
        ++count;
    };

    const int n = Members.size();
    for (int i = 0; i < n; ++i) {
        if (OnProgress)
            OnProgress((i + 1) * 100 / n);
        if (placed.contains(Members[i]))
            continue;
        placed.insert(Members[i]);
        const qint64 size = QFileInfo(Members[i]).size();
        // With the default limit, 1500 MiB held plus 499 MiB makes 1999 and still joins; plus 500
        // MiB makes 2000 and closes the volume first.
        if (splitter.MustClose(size))
            writeVolume();
        splitter.Add(Members[i], size);
    }
    if (!splitter.Empty())
        writeVolume();

    pending.Commit();
    // The count is the first unused number: after three volumes, Target_3 onwards are checked.
    DeleteStaleVolumes(Target, count);
}

void TPackageVolumeWriter::DeleteStaleVolumes(const QString &Target, int Count)
{
    for (int k = Count; k < kVolumeNumbersChecked; ++k) {
        const QString volume = VolumeFileName(Target, k);
        if (QFileInfo::exists(volume) && !QFile::remove(volume))
            throw EPackageFileError(QStringLiteral("Error when delete package file."));
    }
}

}  // namespace publish
