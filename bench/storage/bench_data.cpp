/*
 * Builds the input both engines share: records in shuffled order, the names the update pass gives
 * them, and lookup keys taken from the records themselves.
 */
#include "bench_data.h"

#include <algorithm>
#include <cstdio>
#include <random>

std::vector<TBenchRecord> MakeBenchRecords(int count)
{
    // The fixed seed repeats the same order in each run.
    std::mt19937 random(20240101);
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), random);
    std::vector<TBenchRecord> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Item %07d", order[static_cast<std::size_t>(i)]);
        // Stamp is in milliseconds, 45000 days plus i; the engine's side divides it back into
        // days.
        records.push_back({name, i % 100, i * 0.25, 45000.0 * 86400000.0 + i});
    }
    return records;
}

std::string UpdatedName(int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "Renamed %07d", (i * 7919) % 10000000);
    return name;
}

std::vector<std::string> LookupNames(const std::vector<TBenchRecord> &records, int count)
{
    std::vector<std::string> names;
    // 100,000 records and 10,000 names give a step of 10; with fewer records than names the step
    // is 1 and the walk wraps round, repeating names.
    const std::size_t step = std::max<std::size_t>(1, records.size() / static_cast<std::size_t>(count));
    for (std::size_t i = 0; names.size() < static_cast<std::size_t>(count); i = (i + step) % records.size())
        names.push_back(records[i].Name);
    return names;
}
