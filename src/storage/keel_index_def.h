// TKeelIndexDef: one index of a table: its options (the stored option byte,
// TKDIndexOptions) and the 0-based numbers of its 1 to 8 key fields in key
// order. TKeelIndexDefs holds them in index order.
#pragma once

#include "storage/keel_def_collection.h"

#include <cstdint>
#include <vector>

namespace storage {

using TKDIndexOptions = std::uint8_t;
constexpr TKDIndexOptions tiPrimary = 1u << 0;
constexpr TKDIndexOptions tiUnique = 1u << 1;
constexpr TKDIndexOptions tiDescending = 1u << 2;
constexpr TKDIndexOptions tiCaseInsensitive = 1u << 3;

using TIntegerAry = std::vector<std::int32_t>;

class TKeelIndexDef : public TKeelDefItem {
public:
    TKDIndexOptions Options = 0;
    TIntegerAry FieldIdxes;

    const char *ClassName() const override { return "TKeelIndexDef"; }
    void Assign(const TKeelIndexDef &source)
    {
        Name = source.Name;
        Options = source.Options;
        FieldIdxes = source.FieldIdxes;
    }
};

using TKeelIndexDefs = TKeelDefCollection<TKeelIndexDef>;

}  // namespace storage
