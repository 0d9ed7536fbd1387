/*
 * Creates, checks and opens the single-table file of a cache. Prepare decides whether to keep,
 * create or replace the file, and OpenTable then gives access to its rows. No connection outlives
 * a call, apart from the table that OpenTable leaves open for its caller.
 */
#include "render/cache_database.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

#include "storage/database.h"

namespace render {

TCacheDatabase::TCacheDatabase(std::string tableName, std::vector<storage::TFieldDefRecord> fields,
                               QString formatTag)
    : tableName_(std::move(tableName))
    , fields_(std::move(fields))
    , formatTag_(std::move(formatTag))
{
}

bool TCacheDatabase::IsCurrentVersion(const QString &databaseFile, const QString &formatTag)
{
    storage::TKeelDatabase database;
    database.SetDatabaseName(Utf8(databaseFile));
    database.Open();
    std::string comment;
    // The outcome is kept until after Close, because Prepare may delete the file next. A comment
    // that cannot be read counts as another tag.
    const bool read = database.GetComments(comment);
    database.Close();
    return read && QString::fromUtf8(comment).compare(formatTag, Qt::CaseInsensitive) == 0;
}

bool TCacheDatabase::Create(const QString &databaseFile) const
{
    const std::string fileName = Utf8(databaseFile);
    storage::TKeelDatabase database;
    if (!database.CreateDatabase(fileName, true, 0, "ZLIB", false, "Gost", "", false))
        return false;
    database.SetDatabaseName(fileName);
    database.Open();
    // The tag comes last: when the table cannot be made, && skips it and the half-made file
    // carries no tag.
    const bool created = database.CreateTable(tableName_, fields_) && database.SetComments(Utf8(formatTag_));
    database.Close();
    return created;
}

bool TCacheDatabase::Prepare(const QString &databaseFile) const
{
    if (!QFileInfo::exists(databaseFile))
        return Create(databaseFile);
    if (IsCurrentVersion(databaseFile, formatTag_))
        return true;
    // All rows of the old file go with it; nothing is carried over.
    QFile::remove(databaseFile);
    return Create(databaseFile);
}

void TCacheDatabase::OpenTable(storage::TKeelTable &table, const QString &databaseFile) const
{
    table.SetDatabaseName(Utf8(databaseFile));
    table.SetTableName(tableName_);
    table.Open();
}

void TCacheDatabase::Compact(const QString &databaseFile)
{
    storage::TKeelDatabase database;
    database.SetDatabaseName(Utf8(databaseFile));
    database.Open();
    database.Compact();
    database.Close();
}

}  // namespace render
