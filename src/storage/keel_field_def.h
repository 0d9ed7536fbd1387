// TKeelFieldDef: one field of a table as the table layer read it from the
// table header; TKeelFieldDefs holds them in field order.
#pragma once

#include "storage/keel_def_collection.h"

#include <cstdint>

namespace storage {

class TKeelFieldDef : public TKeelDefItem {
public:
    std::int32_t FieldType = 0;
    std::int32_t DataSize = 0;
    std::uint8_t DataProcessMode = 0;

    const char *ClassName() const override { return "TKeelFieldDef"; }
    void Assign(const TKeelFieldDef &source)
    {
        Name = source.Name;
        FieldType = source.FieldType;
        DataSize = source.DataSize;
        DataProcessMode = source.DataProcessMode;
    }
};

using TKeelFieldDefs = TKeelDefCollection<TKeelFieldDef>;

}  // namespace storage
