// Archiving the members of a content package: the member paths are saved as
// "file.txt" in the export's folder (one UTF-8 path per line, each ended by
// CR LF, no byte-order mark) and the archiver packs them into one archive
// with the setting ContentPackagePassword (its default when no settings are
// loaded). Members lie at the archive's root under their own file names.
#pragma once

#include <QString>
#include <QStringList>

namespace core {
class TTemporaryFileList;
}

namespace publish {

// Raises the messages of core::TCompressUtility::Compress and of writing the
// list file.
void ArchivePackageMembers(core::TTemporaryFileList &TemporaryFiles, const QStringList &Members,
                           const QString &ZipFile);

}  // namespace publish
