/*
 * Copies a saved project into plain rows and lets SQLite write and read them as the reference.
 * ReadProjectRows has to run first; SqliteSave takes its result, and SqliteLoad reads the file
 * SqliteSave left. The functions share no state but walk the same schema list,
 * model::FileDBTables, so a table's place in that list ties its rows, its SQL table and its
 * columns together. Failures that are checked surface as std::runtime_error.
 */
#include "sqlite_project.h"

#include "model/file_db_schema.h"
#include "storage/field.h"
#include "storage/keel_table.h"

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace benchproject {

namespace {

// Lets the three success codes through: OK, DONE after a finished step, ROW when a step has a row.
// The message belongs to the latest call on db, so check a result before making another call.
void Check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void Exec(sqlite3 *db, const std::string &sql)
{
    Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
}

// Has to sort the types as ReadProjectRows does: text as string, date and time as double, the rest
// as 64-bit integer. A REAL column also hands whole-numbered dates back as floats, which
// SqliteLoad tells apart by column type.
const char *SqlType(storage::TFieldType type)
{
    switch (type) {
    case storage::ftString:
    case storage::ftMemo:
        return "TEXT";
    case storage::ftDateTime:
        return "REAL";
    default:
        return "INTEGER";
    }
}

}  // namespace

TProjectRows ReadProjectRows(const std::string &fileName)
{
    TProjectRows rows;
    for (const model::TFileDBTable &schema : model::FileDBTables()) {
        storage::TKeelTable table;
        table.SetDatabaseName(fileName);
        table.SetTableName(schema.Name);
        table.Open();
        // Added even when the table has no rows, since SqliteSave finds the rows by table index.
        TTableRows &read = rows.emplace_back();
        for (table.First(); !table.Eof(); table.Next()) {
            std::vector<TValue> &row = read.Rows.emplace_back();
            for (const model::TFileDBColumn &column : schema.Columns) {
                const storage::TField &field = table.FieldByName(column.Name);
                if (column.Type == storage::ftString || column.Type == storage::ftMemo)
                    row.emplace_back(field.AsString());
                else if (column.Type == storage::ftDateTime)
                    row.emplace_back(field.AsDateTime());
                else
                    row.emplace_back(field.AsLargeInt());
            }
        }
    }
    return rows;
}

void SqliteSave(const std::string &file, const TProjectRows &rows)
{
    // An old file would make CREATE TABLE fail on the second round.
    std::remove(file.c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file);
    // Must precede BEGIN, as SQLite does not change this setting inside a transaction.
    Exec(db, "PRAGMA synchronous=FULL");
    // Without one transaction around it all, each INSERT would commit and sync on its own.
    Exec(db, "BEGIN");
    const std::vector<model::TFileDBTable> &tables = model::FileDBTables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        std::string create = std::string("CREATE TABLE ") + tables[t].Name + " (";
        std::string insert = std::string("INSERT INTO ") + tables[t].Name + " VALUES (";
        for (std::size_t c = 0; c < tables[t].Columns.size(); ++c) {
            create += std::string(c ? ", " : "") + tables[t].Columns[c].Name + " " + SqlType(tables[t].Columns[c].Type);
            // One placeholder per column: three columns give "?, ?, ?". The statement is then
            // prepared once per table and reused for its rows.
            insert += c ? ", ?" : "?";
        }
        Exec(db, create + ")");
        sqlite3_stmt *statement = nullptr;
        Check(sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &statement, nullptr), db);
        for (const std::vector<TValue> &row : rows[t].Rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                // SQLite counts parameters from 1.
                const int n = static_cast<int>(c) + 1;
                // SQLITE_STATIC makes SQLite use the string in place without a copy; rows stays
                // unchanged until the step is done. The explicit length also carries texts with
                // zero bytes inside.
                if (const auto *text = std::get_if<std::string>(&row[c]))
                    sqlite3_bind_text(statement, n, text->c_str(), static_cast<int>(text->size()), SQLITE_STATIC);
                else if (const auto *number = std::get_if<double>(&row[c]))
                    sqlite3_bind_double(statement, n, *number);
                else
                    sqlite3_bind_int64(statement, n, std::get<std::int64_t>(row[c]));
            }
            Check(sqlite3_step(statement), db);
            // A stepped statement must be reset before new values can be bound to it.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
    }
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

std::int64_t SqliteLoad(const std::string &file)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file);
    std::int64_t read = 0;
    for (const model::TFileDBTable &table : model::FileDBTables()) {
        sqlite3_stmt *select = nullptr;
        // Rowid order is the order of insertion, so the rows come back as they were written.
        Check(sqlite3_prepare_v2(db, (std::string("SELECT * FROM ") + table.Name + " ORDER BY rowid").c_str(), -1,
                                 &select, nullptr),
              db);
        const int columns = static_cast<int>(table.Columns.size());
        std::string text;
        while (sqlite3_step(select) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(select, c)) {
                case SQLITE_TEXT:
                    text.assign(reinterpret_cast<const char *>(sqlite3_column_text(select, c)),
                                static_cast<std::size_t>(sqlite3_column_bytes(select, c)));
                    // Adds 1 for a text that isn't empty. The count gives the caller a result that
                    // depends on the values read.
                    read += !text.empty();
                    break;
                case SQLITE_FLOAT:
                    read += sqlite3_column_double(select, c) > 0;
                    break;
                default:
                    read += sqlite3_column_int64(select, c) > 0;
                    break;
                }
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return read;
}

}  // namespace benchproject
