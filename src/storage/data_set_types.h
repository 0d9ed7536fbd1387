// The small vocabulary of our data-set layer: data-set states, fetch modes
// and results, blob stream modes, field definitions and bookmarks. The
// layer is the part of a data-access framework that the table component
// needs: fields with typed access, a cursor, edit states, bookmarks and
// events; it is no general database framework.
#pragma once

#include "storage/expr_node_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace storage {

enum TDataSetState {
    dsInactive,
    dsBrowse,
    dsEdit,
    dsInsert,
    dsSetKey,
    dsCalcFields,
    dsFilter,
    dsNewValue,
};

enum TGetMode { gmCurrent, gmNext, gmPrior };
enum TGetResult { grOK, grBOF, grEOF, grError };
enum TBlobStreamMode { bmRead = 0, bmWrite = 1, bmReadWrite = 2 };
enum TBookmarkFlag : std::uint8_t { bfCurrent, bfBOF, bfEOF, bfInserted };

// A bookmark is the record number of the record; -1 marks none.
using TBookmark = std::int32_t;

struct TFieldDef {
    std::string Name;
    TFieldType DataType = ftUnknown;
    std::int32_t Size = 0;
    bool Required = false;
};
using TFieldDefList = std::vector<TFieldDef>;

}  // namespace storage
