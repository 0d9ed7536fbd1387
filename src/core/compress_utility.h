// Makes password-protected zip archives with the outside archiver 7za (found
// beside the program first, then on the PATH). The members are encrypted with
// ZipCrypto, the method the players open. The archiver runs with an argument
// list, never through a shell, so names and passwords with blanks or quotes
// reach it as they are. While it runs, the calling thread keeps processing
// its pending events so that a calling dialog stays responsive; re-entrant
// input is the caller's concern.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/exception.h"

namespace core {

// Every failure of making an archive; the message is shown as it stands.
class TCompressError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TCompressUtility {
public:
    // Makes ZipFile from the files named one per line in ListFile (paths
    // relative to the program folder, or absolute; each names exactly one
    // file, never a wildcard pattern), encrypted with Password
    // (an empty password makes an archive without encryption). An existing
    // ZipFile is replaced; its folder is created with all missing parents.
    // Raises TCompressError; on success the archive exists.
    static void Compress(const QString &ListFile, const QString &ZipFile, const QString &Password);

    // The text of a list file naming Paths in order: UTF-8, one path a line,
    // each line ended by CR LF. Raises TCompressError for a path that no line
    // can carry as it is: a line break ends the line, and the archiver trims
    // blanks and tabs at either end of it.
    static QByteArray ListFileText(const QStringList &Paths);

    // The archiver's full path, or empty when neither place has it.
    static QString ArchiverPath();
};

}  // namespace core
