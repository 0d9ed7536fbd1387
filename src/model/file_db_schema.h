// The tables of a project database file (*.dsc), in creation order, with
// their columns in order. Terminals read a copy of this file inside every
// content package, so the names, types and sizes are a contract: String
// columns hold 255 bytes, Memo is a text blob, every column follows the
// file's compression settings (data-process mode 0).
#pragma once

#include "storage/expr_node_types.h"

#include <cstdint>
#include <vector>

namespace model {

struct TFileDBColumn {
    const char *Name;
    storage::TFieldType Type;
};

struct TFileDBTable {
    const char *Name;
    std::vector<TFileDBColumn> Columns;
};

// Bytes a String column keeps.
constexpr std::int32_t kFileDBStringSize = 255;

// "region", "content", "script", "period", "program", "window", "play",
// "playperiod", "relatedplayplay", "spot", "spotperiod".
const std::vector<TFileDBTable> &FileDBTables();

}  // namespace model
