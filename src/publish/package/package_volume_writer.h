// Writes the members of a package to disk as volumes: Target, Target_1,
// Target_2 ... (the suffix follows the whole name, extension included), split
// by TPackageVolumeSplitter and each archived with ArchivePackageMembers.
// - A path that stands in the member list more than once (one video used by
//   several items) is archived once, in the first volume that takes it: the
//   archiver refuses a list that names a file twice.
// - Volumes are written under temporary names and moved to their final names
//   only when every volume succeeded (TPendingPackageFiles), so a failed
//   export leaves an earlier package as it was.
// - Then volumes an earlier export left, from the new count up to number 19,
//   are deleted; "Error when delete package file." when one cannot be.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "publish/package/package_volume_splitter.h"

namespace core {
class TTemporaryFileList;
}

namespace publish {

class TPackageVolumeWriter {
public:
    TPackageVolumeWriter(core::TTemporaryFileList &TemporaryFiles, TPackageVolumeLimit Limit)
        : temporaryFiles_(TemporaryFiles), limit_(Limit)
    {
    }

    // Told each volume's final name before the volume is archived.
    std::function<void(const QString &Volume)> OnVolume;
    // (i + 1) * 100 / n for member i of n.
    std::function<void(int Percent)> OnProgress;

    void Write(const QStringList &Members, const QString &Target);

    // Target itself for 0, else Target, "_" and the number.
    static QString VolumeFileName(const QString &Target, int Index);

private:
    static void DeleteStaleVolumes(const QString &Target, int Count);

    core::TTemporaryFileList &temporaryFiles_;
    TPackageVolumeLimit limit_;
};

}  // namespace publish
