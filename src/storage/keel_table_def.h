// TKeelTableDef: one table of a database by name, with its number in the
// table directory. TKeelTableDefs is the database's list of them.
#pragma once

#include "storage/keel_def_collection.h"

#include <cstdint>

namespace storage {

class TKeelTableDef : public TKeelDefItem {
public:
    std::int32_t TableNumber = -1;

    const char *ClassName() const override { return "TKeelTableDef"; }
    void Assign(const TKeelTableDef &source)
    {
        Name = source.Name;
        TableNumber = source.TableNumber;
    }
};

using TKeelTableDefs = TKeelDefCollection<TKeelTableDef>;

}  // namespace storage
