// The conversion cache: Word documents converted to RTF and Excel workbooks
// converted to pictures (office_conversion.h), kept as files in the cache
// folder <data folder>/convertcache_editor/ so that an unchanged source is
// converted only once. Which source (at which modification stamp) each file
// came from is kept in convertcache.db there, a database of the storage
// engine (blobs compressed with "ZLIB" level 0, no encryption, no password,
// no CRC checks) whose comment holds the format tag "080503", with one table
// "convertcache": filename (string 255), fileage (integer: the source's
// modification stamp as a DOS date and time), convertedfilename (string 255)
// and convertedfileformat (string 100: "RTF" or "BMP"). A database with
// another tag is replaced by an empty one at load.
//
// Entries are keyed by format + ":" + source path; a changed source is
// converted again into a new file and its entry replaced (the old file stays).
// An entry whose converted file has gone is dropped and the source converted
// again. Converted files are named by 32 upper-case hexadecimal digits of a
// new GUID. The database is written back, when it changed, as the manager is
// freed; nothing is saved before.
//
// The sixth manager the loader creates; lives in the global
// FileConvertManager. Needs AppDataUtility. Look-up and store are locked; the
// conversions run on the calling (interface) thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <cstdint>
#include <mutex>
#include <optional>

#include "core/custom_manager.h"
#include "render/file_convert_errors.h"

namespace render {

class TFileConvertManager : public core::TCustomManager {
public:
    static inline const QString FormatTag = QStringLiteral("080503");

    struct TFileItem {
        QString FileName;
        std::int32_t FileAge = 0;
        QString ConvertedFileName;
        QString ConvertedFileFormat;
    };

    TFileConvertManager();
    // Saves and compacts the database when an entry was stored (failures are logged).
    ~TFileConvertManager() override;

    // Makes the cache folder and opens, creates or replaces the database, then
    // reads it; errors of the storage engine pass out.
    void Load() override;
    QString GetVersion() const override;
    QString GetDescription() const override;

    // <data folder>/convertcache_editor/ with the trailing "/".
    static QString CachePath();
    static QString DatabaseFileName();

    // The RTF text of a Word document, from the cache or converted.
    void ConvertDoc(const QString &fileName, QByteArray &rtfText);
    // The picture of an Excel workbook, from the cache or converted.
    void ConvertXls(const QString &fileName, QImage &bitmap);

    // The entry of the source in the format when the source's stamp still
    // matches it; the converted file itself is not looked at.
    std::optional<TFileItem> FindItem(const QString &fileName, const QString &format) const;
    void StoreItem(const QString &fileName, const QString &convertedFileName, const QString &format);
    // CachePath + 32 hexadecimal digits, without extension.
    static QString NewFileName();

    static bool IsCurrentVersion(const QString &databaseFile);
    static void CreateFile(const QString &databaseFile);
    void LoadFromFile(const QString &databaseFile);
    void SaveToFile(const QString &databaseFile);
    static void CompactFile(const QString &databaseFile);

    bool Modified() const;

    // The source's modification stamp as a DOS date and time (local time,
    // 2-second steps; -1 outside the years 1980 to 2107); nothing for a
    // missing source.
    static std::optional<std::int32_t> FileAge(const QString &fileName);

private:
    static QString Key(const QString &fileName, const QString &format);
    void DropItem(const QString &fileName, const QString &format);

    QHash<QString, TFileItem> items_;
    bool modified_ = false;
    mutable std::mutex mutex_;
};

extern TFileConvertManager *FileConvertManager;

}  // namespace render
