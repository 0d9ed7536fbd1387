// The database behind a file cache (the conversion and thumbnail caches): a
// storage-engine database with blobs compressed by "ZLIB" level 0, no
// encryption, no password and no CRC checks, holding one table and, in its
// comment, the cache's format tag. A file with another tag is from another
// version of the cache and is replaced by an empty one.
//
// Holds only the layout (file, table, columns, tag); each cache reads and
// writes its rows through OpenTable and raises its own errors where creation
// fails. Storage-engine errors pass out unchanged.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "storage/field_def_record.h"
#include "storage/keel_table.h"

namespace render {

class TCacheDatabase {
public:
    static constexpr std::int32_t ftString = 1;
    static constexpr std::int32_t ftInteger = 3;

    TCacheDatabase(std::string tableName, std::vector<storage::TFieldDefRecord> fields, QString formatTag);

    // True when the file's comment is the format tag (case-insensitive).
    static bool IsCurrentVersion(const QString &databaseFile, const QString &formatTag);
    // Writes a new file with the table and the tag; false when it cannot.
    bool Create(const QString &databaseFile) const;
    // Creates a missing file and replaces one with another tag; false when
    // the new file cannot be created.
    bool Prepare(const QString &databaseFile) const;
    // Opens the cache's table of the file.
    void OpenTable(storage::TKeelTable &table, const QString &databaseFile) const;
    static void Compact(const QString &databaseFile);

    static std::string Utf8(const QString &text) { return text.toUtf8().toStdString(); }

private:
    std::string tableName_;
    std::vector<storage::TFieldDefRecord> fields_;
    QString formatTag_;
};

}  // namespace render
