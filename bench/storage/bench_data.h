// The data both engines of the storage benchmark work on: N records of five
// fields (an AutoInc ID, an indexed Name, a Code from 0 to 99, a Price and a
// Stamp), the same for both, and the timing helper.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct TBenchRecord {
    std::string Name;
    std::int32_t Code;
    double Price;
    double Stamp;
};

// Names are unique and arrive in shuffled order, so the index is built by
// insertion, not by appending sorted keys.
std::vector<TBenchRecord> MakeBenchRecords(int count);
// The new Name of record i in the update pass (still unique, other order).
std::string UpdatedName(int i);
// The names looked up: count names spread over the records.
std::vector<std::string> LookupNames(const std::vector<TBenchRecord> &records, int count);

// Figures of one engine, in seconds.
struct TBenchFigures {
    double Append = 0;
    double ReadInIndexOrder = 0;
    double Lookups = 0;
    double Filter = 0;
    double Update = 0;
    double Reopen = 0;
    // Read all in index order again, the database opened exclusively
    // (SQLite: the same read as ReadInIndexOrder).
    double ReadExclusive = 0;
    // Rows seen while reading, looking up and filtering: equal for both engines.
    std::int64_t Checksum = 0;
};

class TStopwatch {
public:
    TStopwatch() : start_(std::chrono::steady_clock::now()) {}
    double Seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// Runs every operation over the records in a fresh file in folder.
TBenchFigures RunSqlite(const std::string &folder, const std::vector<TBenchRecord> &records,
                        const std::vector<std::string> &lookups);
// KeepAs, when given, is where the engine's file goes at the end.
TBenchFigures RunKeel(const std::string &folder, const std::vector<TBenchRecord> &records,
                      const std::vector<std::string> &lookups, const std::string &keepAs = {});
