// The reference: SQLite in one transaction with synchronous=OFF, which is as
// durable as the engine measured against it.
#include "bench_data.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

// Lets through the three codes that mean success: OK, a finished statement and a row ready. The
// message belongs to the connection's latest call, so check before making another.
void Check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void Exec(sqlite3 *db, const char *sql)
{
    Check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
}

// The caller owns the statement and must finalize it. Bad SQL throws here, before any step.
sqlite3_stmt *Prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db);
    return statement;
}

sqlite3 *OpenDb(const std::string &file)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open " + file);
    Exec(db, "PRAGMA synchronous=OFF");
    return db;
}

}  // namespace

// Runs the same passes as RunKeel and counts rows by the same rules, so that the two checksums can
// be compared.
TBenchFigures RunSqlite(const std::string &folder, const std::vector<TBenchRecord> &records,
                        const std::vector<std::string> &lookups)
{
    TBenchFigures figures;
    const std::string file = folder + "/bench.sqlite";
    std::remove(file.c_str());
    sqlite3 *db = OpenDb(file);
    Exec(db, "CREATE TABLE Items (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(40), Code INTEGER, "
             "Price REAL, Stamp REAL)");
    // Made before the inserts, so the append pays for placing each shuffled name in the index, as
    // on the engine's side.
    Exec(db, "CREATE INDEX ByName ON Items (Name)");

    {
        TStopwatch watch;
        // Without an explicit transaction each insert would commit by itself. The commit is timed
        // as well.
        Exec(db, "BEGIN");
        sqlite3_stmt *insert = Prepare(db, "INSERT INTO Items (Name, Code, Price, Stamp) VALUES (?, ?, ?, ?)");
        for (const TBenchRecord &record : records) {
            // SQLITE_STATIC makes SQLite keep the pointer without a copy; the names live in
            // records, which outlasts the statement.
            sqlite3_bind_text(insert, 1, record.Name.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 2, record.Code);
            sqlite3_bind_double(insert, 3, record.Price);
            sqlite3_bind_double(insert, 4, record.Stamp);
            Check(sqlite3_step(insert), db);
            // A stepped statement must be reset before new values can be bound.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        Exec(db, "COMMIT");
        figures.Append = watch.Seconds();
    }
    {
        TStopwatch watch;
        sqlite3_stmt *select = Prepare(db, "SELECT ID, Name, Code, Price, Stamp FROM Items ORDER BY Name");
        while (sqlite3_step(select) == SQLITE_ROW)
            figures.Checksum += sqlite3_column_bytes(select, 1) > 0;
        sqlite3_finalize(select);
        figures.ReadInIndexOrder = watch.Seconds();
        // The engine reads all once more with the database opened
        // exclusively; SQLite's read stands for both, rows included.
        figures.ReadExclusive = figures.ReadInIndexOrder;
        // Doubling is right only while this read is the sole contributor: 10,000 becomes 20,000.
        // It has to stay ahead of the lookups.
        figures.Checksum += figures.Checksum;
    }
    {
        TStopwatch watch;
        sqlite3_stmt *find = Prepare(db, "SELECT ID FROM Items WHERE Name = ?");
        for (const std::string &name : lookups) {
            sqlite3_bind_text(find, 1, name.c_str(), -1, SQLITE_STATIC);
            // One step is enough, since a key counts once however many rows match, like a single
            // Locate.
            if (sqlite3_step(find) == SQLITE_ROW)
                ++figures.Checksum;
            sqlite3_reset(find);
        }
        sqlite3_finalize(find);
        figures.Lookups = watch.Seconds();
    }
    {
        TStopwatch watch;
        // Code has no index, so this scans the table.
        sqlite3_stmt *select = Prepare(db, "SELECT ID, Name, Code, Price, Stamp FROM Items WHERE Code < 10");
        while (sqlite3_step(select) == SQLITE_ROW)
            ++figures.Checksum;
        sqlite3_finalize(select);
        figures.Filter = watch.Seconds();
    }
    {
        TStopwatch watch;
        Exec(db, "BEGIN");
        sqlite3_stmt *update = Prepare(db, "UPDATE Items SET Name = ? WHERE ID = ?");
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string name = UpdatedName(static_cast<int>(i));
            // The name dies with each pass of the loop while the binding stays until the next one,
            // so SQLite is told to take a copy.
            sqlite3_bind_text(update, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            // IDs in the new table start at 1, so record i has ID i + 1.
            sqlite3_bind_int(update, 2, static_cast<int>(i + 1));
            Check(sqlite3_step(update), db);
            sqlite3_reset(update);
        }
        sqlite3_finalize(update);
        Exec(db, "COMMIT");
        figures.Update = watch.Seconds();
    }
    // Every statement is finalized by now; sqlite3_close refuses a connection that still has one
    // open.
    sqlite3_close(db);
    {
        TStopwatch watch;
        sqlite3 *again = OpenDb(file);
        // Fetching the first row by name does what opening the engine's table on ByName does, and
        // adds the same one to the checksum.
        sqlite3_stmt *first = Prepare(again, "SELECT ID, Name FROM Items ORDER BY Name LIMIT 1");
        if (sqlite3_step(first) == SQLITE_ROW)
            ++figures.Checksum;
        sqlite3_finalize(first);
        figures.Reopen = watch.Seconds();
        sqlite3_close(again);
    }
    std::remove(file.c_str());
    return figures;
}
