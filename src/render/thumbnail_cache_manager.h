// The thumbnail cache: small pictures of the play lists' media files, made by
// the still-image converter (TThumbnailCacheLoader runs it) and kept as files
// in <data folder>/thumbnailcache/, each named by 32 upper-case hexadecimal
// digits of a new GUID without extension and holding the bitmap file the
// converter wrote. Which source (at which modification stamp) each picture
// shows is kept in thumbnailcache.db there, a database of the storage engine
// (blobs compressed with "ZLIB" level 0, no encryption, no password, no CRC
// checks) whose comment holds the format tag "080421", with one table
// "image": filename (string 255, the source's full path), fileage (integer:
// the source's modification stamp as a DOS date and time) and imagename
// (string 255, the picture's name). A database with another tag is replaced
// by an empty one at load.
//
// An entry counts while its source is unchanged or gone; a changed source is
// converted again and its entry replaced (the old picture stays in the
// folder). A picture that fails to load is logged, deleted and its entry
// dropped. The database is written back, when an entry was stored, as the
// manager is freed; nothing is saved before.
//
// The fourth manager the loader creates; lives in the global
// ThumbnailCacheManager. Needs AppDataUtility. Interface thread only (the
// loader's worker hands its results over to that thread); it locks nothing.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>

#include "core/custom_manager.h"

namespace render {

class TThumbnailCacheManager : public core::TCustomManager {
public:
    static inline const QString FormatTag = QStringLiteral("080421");

    struct TImageItem {
        QString FileName;
        std::int32_t FileAge = 0;
        QString ImageName;
    };

    TThumbnailCacheManager();
    // Saves and compacts the database when an entry was stored (failures are logged).
    ~TThumbnailCacheManager() override;

    // Makes the cache folder and opens, creates or replaces the database, then
    // reads it; errors of the storage engine pass out.
    void Load() override;
    QString GetVersion() const override;
    QString GetDescription() const override;

    // <data folder>/thumbnailcache/ with the trailing "/".
    static QString CachePath();
    static QString DatabaseFileName();

    // The cached picture of the source: false when there is no entry, when the
    // source exists with another stamp than the entry's, or when the picture
    // cannot be loaded (then logged and dropped).
    bool GetThumbnail(const QString &fileName, QImage &bitmap);
    // Adds or replaces the source's entry with its current stamp.
    void StoreItem(const QString &fileName, const QString &imageName);
    // The source's entry, or null.
    const TImageItem *FindItem(const QString &fileName) const;

    static bool IsCurrentVersion(const QString &databaseFile);
    static void CreateFile(const QString &databaseFile);
    void LoadFromFile(const QString &databaseFile);
    void SaveToFile(const QString &databaseFile) const;
    static void CompactFile(const QString &databaseFile);
    // Forgets every entry (the pictures stay).
    void Clear();
    // Loads CachePath + imageName; raises EThumbnailCacheError.
    static void LoadPicture(const QString &imageName, QImage &bitmap);

    bool Modified() const { return modified_; }
    int Count() const { return int(items_.size()); }

    // The source's modification stamp, as the entries keep it; none for a
    // missing source.
    static bool FileAge(const QString &fileName, std::int32_t &age);

private:
    QHash<QString, TImageItem> items_;
    bool modified_ = false;
};

extern TThumbnailCacheManager *ThumbnailCacheManager;

}  // namespace render
