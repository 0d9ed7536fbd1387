// What the filter parser needs of the data set it filters: its fields by name
// (without regard to case) and their values in the record being filtered.
// The table component implements it over its filter record buffer.
#pragma once

#include "storage/expr_node_types.h"

#include <string>

namespace storage {

class TFilterDataSource {
public:
    // The field's position in the data set's field list, or -1.
    virtual int FilterFieldIndex(const std::string &name) = 0;
    virtual TFieldType FilterFieldType(int fieldIndex) = 0;
    // The field's value in the record being filtered, in the record buffer's
    // representation; the same place holds each record in turn.
    virtual const void *FilterFieldData(int fieldIndex) = 0;
    // The current text of a blob-like field of the record being filtered.
    virtual std::string FilterFieldBlobText(int fieldIndex) = 0;

protected:
    ~TFilterDataSource() = default;
};

}  // namespace storage
