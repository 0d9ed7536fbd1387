// Storage benchmark: the engine against SQLite on the same data, in one run
// on the same machine. Each figure is printed with its ratio to SQLite
// (below 1.0: the engine is faster). The update of every record runs at two
// sizes so that its growth shows: a per-record cost that stays flat is
// linear, one that grows with the size is not.
//
//   storage_bench [folder]     (default: the system temp folder)
#include "bench_data.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

void Print(const char *what, double keel, double sqlite)
{
    std::printf("%-28s %10.3f s %10.3f s %8.2f\n", what, keel, sqlite, sqlite > 0 ? keel / sqlite : 0.0);
}

void RunSize(const std::string &folder, int count)
{
    const std::vector<TBenchRecord> records = MakeBenchRecords(count);
    const std::vector<std::string> lookups = LookupNames(records, 10000);
    const TBenchFigures sqlite = RunSqlite(folder, records, lookups);
    const TBenchFigures keel = RunKeel(folder, records, lookups);
    std::printf("\n%d records                      engine       SQLite    ratio\n", count);
    Print("append", keel.Append, sqlite.Append);
    Print("read all in index order", keel.ReadInIndexOrder, sqlite.ReadInIndexOrder);
    Print("10000 key lookups", keel.Lookups, sqlite.Lookups);
    Print("filter matching 10%", keel.Filter, sqlite.Filter);
    Print("update every indexed field", keel.Update, sqlite.Update);
    Print("reopen the table", keel.Reopen, sqlite.Reopen);
    std::printf("update per record: engine %.2f us, SQLite %.2f us\n", keel.Update / count * 1e6,
                sqlite.Update / count * 1e6);
    if (keel.Checksum != sqlite.Checksum)
        std::printf("rows seen differ: engine %lld, SQLite %lld\n", static_cast<long long>(keel.Checksum),
                    static_cast<long long>(sqlite.Checksum));
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
    RunSize(folder, 10000);
    RunSize(folder, 100000);
    return 0;
}
