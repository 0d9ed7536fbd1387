// Names of the files of one export or send operation inside the temporary
// folder (the setting TemporaryFilePath). Media copies are named by the digest
// of their content and their extension, so one file travels once however
// often it is used. Every name handed out is remembered and its file deleted
// when the list is freed (the folder itself stays); a caller that keeps a
// produced file (the package itself) builds its name outside the list.
// Lives for one operation on one thread (PrepareDigests runs its own
// threads and returns when they are done).
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/exception.h"

class QIODevice;

namespace core {

// "Error when create temporary path." and "Error when copy file ...".
class TTemporaryFileError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TTemporaryFileList {
public:
    // Creates Folder when missing (one level: its parent must exist).
    explicit TTemporaryFileList(const QString &Folder);
    ~TTemporaryFileList();
    TTemporaryFileList(const TTemporaryFileList &) = delete;
    TTemporaryFileList &operator=(const TTemporaryFileList &) = delete;

    // The folder, with a trailing "/".
    const QString &Folder() const { return folder_; }

    // Folder + digest text of Source's content (through FileMD5Manager when
    // it exists) + Source's extension (with its dot, letter case unchanged).
    // Raises what the digest raises: "File does not exist." for a missing
    // Source, with or without the digest cache.
    QString GetDigestFileName(const QString &Source);
    // Digests Sources on a few threads at once, ahead of the
    // GetDigestFileName calls that will ask for them: into the digest cache
    // when it exists, else into this list, where a digest serves while its
    // file keeps the size and modification time it had. A file that cannot
    // be digested is left for GetDigestFileName to report.
    void PrepareDigests(const QStringList &Sources);
    // Folder + digest text of the stream's whole content, no extension.
    QString GetStreamDigestFileName(QIODevice &Stream);
    // Folder + Name.
    QString GetFileName(const QString &Name);

    // Puts Source's bytes at Target (replacing it) unless this list has
    // already done so for Source, to any target. Target is a hard link to
    // Source where both lie on one file system, else a copy that is not
    // synced: nothing writes into these files and they live only until the
    // list is freed, which removes the names alone.
    void CopyFileOnce(const QString &Source, const QString &Target);

private:
    // What a digest was made of: the file's size and modification time.
    struct TPreparedDigest {
        std::int64_t Size = 0;
        std::int64_t ModifiedNs = 0;
        QString Digest;
    };

    QString Remember(const QString &fileName);
    QString FileDigest(const QString &source) const;

    QString folder_;
    // Names in the order handed out, and the same names for the lookups.
    QStringList fileNames_;
    QSet<QString> fileNameSet_;
    QSet<QString> copiedFiles_;
    QHash<QString, TPreparedDigest> prepared_;
};

}  // namespace core
