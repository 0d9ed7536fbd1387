// Storage benchmark: the engine against SQLite on the same data, in one run
// on the same machine. The two run in turn, round by round, and each ratio
// (engine / SQLite; below 1.0: the engine is faster) is taken within a round
// and printed as the median with the lowest and highest round. The update of
// every record runs at two sizes so that its growth shows: a per-record cost
// that stays flat is linear, one that grows with the size is not.
//
//   storage_bench [--rounds R] [--records N] [folder]   (default: 5 rounds,
//                                   10,000 and 100,000 records, the temp folder)
//   storage_bench --keep FILE [--records N]
//
// --keep runs the engine's side once and leaves its file at FILE, timing
// nothing: two builds of the engine must write the same bytes there, but for
// the random filler of the security block.
#include "bench_data.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct TSeries {
    const char *What;
    double TBenchFigures::*Figure;
    std::vector<double> Engine;
    std::vector<double> Sqlite;
    std::vector<double> Ratio;
};

void RunSize(const std::string &folder, int count, int rounds)
{
    const std::vector<TBenchRecord> records = MakeBenchRecords(count);
    const std::vector<std::string> lookups = LookupNames(records, 10000);
    std::vector<TSeries> series = {
        {"append", &TBenchFigures::Append, {}, {}, {}},
        {"read all in index order", &TBenchFigures::ReadInIndexOrder, {}, {}, {}},
        {"read all, exclusive", &TBenchFigures::ReadExclusive, {}, {}, {}},
        {"10000 key lookups", &TBenchFigures::Lookups, {}, {}, {}},
        {"filter matching 10%", &TBenchFigures::Filter, {}, {}, {}},
        {"update every indexed field", &TBenchFigures::Update, {}, {}, {}},
        {"reopen the table", &TBenchFigures::Reopen, {}, {}, {}},
    };
    bool differ = false;
    for (int round = 0; round < rounds; ++round) {
        const TBenchFigures sqlite = RunSqlite(folder, records, lookups);
        const TBenchFigures keel = RunKeel(folder, records, lookups);
        differ = differ || keel.Checksum != sqlite.Checksum;
        for (TSeries &s : series) {
            s.Engine.push_back(keel.*s.Figure);
            s.Sqlite.push_back(sqlite.*s.Figure);
            s.Ratio.push_back(sqlite.*s.Figure > 0 ? keel.*s.Figure / (sqlite.*s.Figure) : 0);
        }
    }
    std::printf("\n%d records, %d rounds               engine       SQLite    ratio  (lowest to highest round)\n",
                count, rounds);
    for (const TSeries &s : series)
        std::printf("%-28s %10.4f s %10.4f s %8.2f  (%.2f to %.2f)\n", s.What, Median(s.Engine), Median(s.Sqlite),
                    Median(s.Ratio), *std::min_element(s.Ratio.begin(), s.Ratio.end()),
                    *std::max_element(s.Ratio.begin(), s.Ratio.end()));
    std::printf("update per record: engine %.2f us, SQLite %.2f us\n", Median(series[5].Engine) / count * 1e6,
                Median(series[5].Sqlite) / count * 1e6);
    if (differ)
        std::printf("rows seen differ between the engine and SQLite\n");
}

}  // namespace

int main(int argc, char **argv)
{
    std::string folder = std::filesystem::temp_directory_path().string();
    std::string keep;
    int rounds = 5;
    std::vector<int> sizes = {10000, 100000};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--records") && i + 1 < argc)
            sizes = {std::max(1, std::atoi(argv[++i]))};
        else if (!std::strcmp(argv[i], "--keep") && i + 1 < argc)
            keep = argv[++i];
        else
            folder = argv[i];
    }
    if (!keep.empty()) {
        const std::vector<TBenchRecord> records = MakeBenchRecords(sizes.front());
        RunKeel(folder, records, LookupNames(records, 10000), keep);
        return 0;
    }
    for (int count : sizes)
        RunSize(folder, count, rounds);
    return 0;
}
