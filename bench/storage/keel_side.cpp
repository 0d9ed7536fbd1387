// The engine measured: a database file with one table of five fields (an
// AutoInc ID and an indexed Name), driven through the table component as
// the editor drives it, either opened shared (every operation takes the
// file's byte lock for itself) or exclusively (the whole file held for the
// run, as SQLite holds it inside its transaction).
#include "bench_data.h"

#include "storage/database.h"
#include "storage/field.h"
#include "storage/keel_table.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

using namespace storage;

namespace {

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

// The database the table components of one mode use: for the exclusive
// mode one opened exclusively, which they find by its name.
std::unique_ptr<TKeelDatabase> OpenFor(const std::string &file, bool exclusive)
{
    if (!exclusive)
        return nullptr;
    auto database = std::make_unique<TKeelDatabase>();
    database->SetDatabaseName(file);
    database->SetExclusive(true);
    database->Open();
    return database;
}

}  // namespace

TBenchFigures RunKeel(const std::string &folder, const std::vector<TBenchRecord> &records,
                      const std::vector<std::string> &lookups, bool exclusive, const std::string &keepAs)
{
    TBenchFigures figures;
    const std::string file = folder + "/bench.kdb";
    std::remove(file.c_str());
    CreateItemsTable(file);
    {
        const std::unique_ptr<TKeelDatabase> database = OpenFor(file, exclusive);
        TKeelTable table;
        table.SetDatabaseName(file);
        table.SetTableName("Items");
        table.Open();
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
                stamp.SetAsDateTime(record.Stamp / 86400000.0);
                table.Post();
            }
            figures.Append = watch.Seconds();
        }
        {
            TStopwatch watch;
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
            table.SetFiltered(true);
            for (table.First(); !table.Eof(); table.Next())
                ++figures.Checksum;
            table.SetFiltered(false);
            figures.Filter = watch.Seconds();
        }
        {
            TStopwatch watch;
            table.SetIndexName("");  // the primary index: ID order, which the update leaves alone
            int i = 0;
            for (table.First(); !table.Eof(); table.Next()) {
                table.Edit();
                name.SetAsString(UpdatedName(i++));
                table.Post();
            }
            figures.Update = watch.Seconds();
        }
        table.Close();
    }
    {
        TStopwatch watch;
        const std::unique_ptr<TKeelDatabase> database = OpenFor(file, exclusive);
        TKeelTable table;
        table.SetDatabaseName(file);
        table.SetTableName("Items");
        table.SetIndexName("ByName");
        table.Open();
        figures.Checksum += !table.Eof();
        figures.Reopen = watch.Seconds();
    }
    if (keepAs.empty())
        std::remove(file.c_str());
    else
        std::rename(file.c_str(), keepAs.c_str());
    return figures;
}
