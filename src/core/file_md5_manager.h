// The digest cache: file digests (md5sum's text) by file name, size and age,
// so that a media file that has not changed is not read again. It is kept in
// filemd5.db in the data folder, a database of the storage engine (blobs
// compressed with "ZLIB" level 0, no encryption, no CRC checks) whose comment
// holds the format tag "131028"; one table "filemd5" with the fields
// filename (string 255), filesize (integer), fileage (integer: the file's
// DOS date and time) and md5 (string 300). A file with another tag, or whose
// rows fail to load, is replaced by an empty one at load.
//
// The key of an entry is name:size:age; a changed file gets a new key and its
// old entry stays beside the new one. Only digests of 32 hexadecimal digits
// are ever cached. The cache is written back, when it changed, as the
// manager is freed.
//
// The fifth manager the loader creates; lives in the global FileMD5Manager.
// Needs AppDataUtility. GetFileMD5 is safe from any thread: lookups and stores
// are locked, digesting runs outside the lock.
#pragma once

#include <QString>
#include <cstdint>
#include <mutex>
#include <QHash>

#include "core/custom_manager.h"

class QFileInfo;

namespace core {

class TFileMD5Manager : public TCustomManager {
public:
    static inline const QString FormatTag = QStringLiteral("131028");

    TFileMD5Manager();
    // Writes the cache back when it changed (failures are logged).
    ~TFileMD5Manager() override;

    // Opens or creates the cache file and reads every entry; raises the
    // storage engine's error when the file cannot be opened at all.
    void Load() override;
    QString GetVersion() const override;
    QString GetDescription() const override;

    static QString CacheFileName();

    // The digest text of a file's content: from the cache when name, size and
    // age match an entry, else computed (in process) and cached. Raises
    // TDigestError "File does not exist." for a missing file and when the
    // file cannot be read.
    QString GetFileMD5(const QString &FileName);

    bool Modified() const;
    // Entries in the cache.
    std::size_t Count() const;

    // The file's last modification as a DOS date and time (local time,
    // 2-second steps), -1 when it cannot be expressed so.
    static std::int32_t FileAge(const QFileInfo &info);

private:
    struct TEntry {
        QString fileName;
        qint64 fileSize = 0;
        std::int32_t fileAge = 0;
        QString digest;
    };

    static QString Key(const QString &fileName, qint64 fileSize, std::int32_t fileAge);
    void StoreDigest(const QString &fileName, qint64 fileSize, std::int32_t fileAge, const QString &digest);

    void CreateFile();
    bool IsCurrentVersion();
    void LoadFromFile();
    void SaveToFile();
    void CompactFile();

    QHash<QString, TEntry> entries_;
    bool modified_ = false;
    mutable std::mutex mutex_;
};

extern TFileMD5Manager *FileMD5Manager;

}  // namespace core
