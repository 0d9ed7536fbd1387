// The reference side of the project file benchmark: the rows of a saved
// project file, read once from the engine's file, and SQLite writing them
// into the same eleven tables (one transaction, synchronous=FULL, as durable
// as the editor's save) and reading them back.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace benchproject {

using TValue = std::variant<std::int64_t, double, std::string>;

struct TTableRows {
    std::vector<std::vector<TValue>> Rows;
};

// One entry per project table, in creation order.
using TProjectRows = std::vector<TTableRows>;

TProjectRows ReadProjectRows(const std::string &fileName);
// Creates File afresh with the eleven tables and writes every row.
void SqliteSave(const std::string &file, const TProjectRows &rows);
// Reads every column of every row; answers how many values were not empty
// or zero (the engine's load reads the same values).
std::int64_t SqliteLoad(const std::string &file);

}  // namespace benchproject
