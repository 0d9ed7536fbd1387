// The archive of a web item's local files: the files listed in the item's
// settings text, zipped with the content-package password into
// <guid>.zip in the temporary folder (32 lower-case hexadecimal digits),
// together with the name of the file the player opens first. The list file
// and the archive are deleted with the other temporary files.
#pragma once

#include <QString>
#include <QStringList>

namespace core {
class TTemporaryFileList;
}

namespace publish {

class TLocalWebArchive {
public:
    // Reads Files as the web dialog writes them: entries separated by ";",
    // an entry may be enclosed in double quotes (inner quotes doubled).
    static QStringList ParseFileList(const QString &Files);

    // The file name (without folder) of entry DefaultIndex, or of the first
    // entry when the index names none; empty without entries.
    static QString DefaultFileName(const QStringList &Files, int DefaultIndex);

    // Archives the files; returns the archive's full path. Raises the
    // archiver's errors.
    static QString ZipLocalWebFiles(core::TTemporaryFileList &TemporaryFiles, const QStringList &Files);
};

}  // namespace publish
