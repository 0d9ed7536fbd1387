// The engine measured: a database file with one table of five fields (an
// AutoInc ID and an indexed Name), driven through the table component as
// the editor drives it.
#include "bench_data.h"

#include "storage/database.h"
#include "storage/field.h"
#include "storage/keel_table.h"

#include <cstdio>
#include <stdexcept>

using namespace storage;

namespace {

// Expects no file at that path; RunKeel removes it first. The index is tried only once the table
// exists, and a false from either step throws.
void CreateItemsTable(const std::string &file)
{
    TKeelDatabase database;
    if (!database.CreateDatabase(file, true, 0, "ZLIB", false, "Gost", "", false))
        throw std::runtime_error("cannot create " + file);
    database.SetDatabaseName(file);
    if (!database.CreateTable("Items", {FillFieldDefRecord("ID", ftAutoInc, 0, 0),
                                        FillFieldDefRecord("Name", ftString, 40, 0),
                                        FillFieldDefRecord("Code", ftInteger, 0, 0),
                                        FillFieldDefRecord("Price", ftFloat, 0, 0),
                                        FillFieldDefRecord("Stamp", ftDateTime, 0, 0)}) ||
        !database.CreateIndex("Items", "ByName", {"Name"}, {}))
        throw std::runtime_error("cannot create the table of " + file);
}

}  // namespace

// The order of the passes matters: lookups need the original names, so the renaming comes after
// them. With 10,000 records and 10,000 lookups that all hit, Checksum grows by 10,000 for the
// read, 10,000 for the lookups, 1,000 for the filter, 1 for the reopen and 10,000 for the
// exclusive read: 31,001, the sum SQLite must reach too.
TBenchFigures RunKeel(const std::string &folder, const std::vector<TBenchRecord> &records,
                      const std::vector<std::string> &lookups, const std::string &keepAs)
{
    TBenchFigures figures;
    const std::string file = folder + "/bench.kdb";
    std::remove(file.c_str());
    CreateItemsTable(file);
    {
        TKeelTable table;
        table.SetDatabaseName(file);
        table.SetTableName("Items");
        table.Open();
        // Fetched once, outside the timing. The references follow the table's current record, so
        // the loops below need no lookup by field name.
        TField &name = table.FieldByName("Name");
        TField &code = table.FieldByName("Code");
        TField &price = table.FieldByName("Price");
        TField &stamp = table.FieldByName("Stamp");
        {
            TStopwatch watch;
            for (const TBenchRecord &record : records) {
                table.Append();
                name.SetAsString(record.Name);
                code.SetAsInteger(record.Code);
                price.SetAsFloat(record.Price);
                // Milliseconds become days with a fraction: record 864 gets 45000.00001.
                stamp.SetAsDateTime(record.Stamp / 86400000.0);
                table.Post();
            }
            figures.Append = watch.Seconds();
        }
        {
            TStopwatch watch;
            // Choosing the index is part of the timed work, and it stays chosen for the lookups
            // and the filter pass.
            table.SetIndexName("ByName");
            for (table.First(); !table.Eof(); table.Next())
                figures.Checksum += !name.AsString().empty();
            figures.ReadInIndexOrder = watch.Seconds();
        }
        {
            TStopwatch watch;
            for (const std::string &key : lookups)
                figures.Checksum += table.Locate("Name", {key}, 0);
            figures.Lookups = watch.Seconds();
        }
        {
            TStopwatch watch;
            table.SetFilter("[Code] < 10");
            // Codes run from 0 to 99 in turn, so 10,000 records leave 1,000 rows. The filter is
            // switched off again before the update, which has to visit every record.
            table.SetFiltered(true);
            for (table.First(); !table.Eof(); table.Next())
                ++figures.Checksum;
            table.SetFiltered(false);
            figures.Filter = watch.Seconds();
        }
        {
            TStopwatch watch;
            table.SetIndexName("");  // the primary index: ID order, which the update leaves alone
            // IDs follow the order of appending, so counting along the primary index gives record
            // i the name UpdatedName(i), as the SQLite side does by ID.
            int i = 0;
            for (table.First(); !table.Eof(); table.Next()) {
                table.Edit();
                name.SetAsString(UpdatedName(i++));
                table.Post();
            }
            figures.Update = watch.Seconds();
        }
        // Closed before the next block, so that the reopen starts from a closed table and the
        // later exclusive open meets no other user of the file.
        table.Close();
    }
    {
        TStopwatch watch;
        TKeelTable table;
        table.SetDatabaseName(file);
        table.SetTableName("Items");
        table.SetIndexName("ByName");
        table.Open();
        // Opening leaves the table on its first record, so a table with rows adds one.
        figures.Checksum += !table.Eof();
        figures.Reopen = watch.Seconds();
    }
    {
        // A database opened exclusively: no other opener, so no lock per record.
        TKeelDatabase database;
        database.SetDatabaseName(file);
        // Set before Open. The database object is declared ahead of the table and so outlives it.
        database.SetExclusive(true);
        database.Open();
        TKeelTable table;
        table.SetDatabaseName(file);
        table.SetTableName("Items");
        table.SetIndexName("ByName");
        table.Open();
        TField &name = table.FieldByName("Name");
        // Started after both opens: this figure covers reading alone.
        TStopwatch watch;
        for (table.First(); !table.Eof(); table.Next())
            figures.Checksum += !name.AsString().empty();
        figures.ReadExclusive = watch.Seconds();
    }
    // By now the tables and the database have gone out of scope, so the file is deleted or moved
    // only after its users are gone.
    if (keepAs.empty())
        std::remove(file.c_str());
    else
        std::rename(file.c_str(), keepAs.c_str());
    return figures;
}
