// What an expression tree needs from the parser that built it: the fields of
// the data set being filtered (resolved by name while parsing, read by index
// while evaluating) and the preliminary result types of functions.
// A TExprNodes without a host (the table layer's key comparisons) holds only
// constants and operators.
#pragma once

#include "storage/expr_node_types.h"

#include <string>

namespace storage {

class TExprNodeHost {
public:
    // The field's position in the data set's field list; raises the data
    // set's "Field '%s' not found" for an unknown name.
    virtual int GetFieldIndex(const std::string &name) = 0;
    virtual TFieldType GetFieldDataType(int fieldIndex) = 0;
    virtual TFieldType GetFuncResultType(const std::string &name) = 0;
    // The field's value inside the record being filtered; the same place holds
    // each record in turn.
    virtual const void *GetFieldData(int fieldIndex) = 0;
    // The current text of a blob-like field of the record being filtered.
    virtual std::string GetFieldBlobText(int fieldIndex) = 0;

protected:
    ~TExprNodeHost() = default;
};

}  // namespace storage
