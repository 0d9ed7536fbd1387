// The dispatch from a play item's kind code to the writer of its attribute
// lines. A code without a writer stops the export with "Unknown play item.".
// The standard set of writers is built apart (StandardPlayItemWriters);
// exports use it unless their caller hands another table in.
#pragma once

#include <cstdint>
#include <memory>

#include "model/kind_table.h"
#include "model/play_item_type.h"
#include "publish/writers/play_item_writer.h"

namespace publish {

class TPlayItemWriterTable {
public:
    // Replaces an earlier writer of the same kind.
    void Add(model::TPlayItemType Kind, std::unique_ptr<TPlayItemWriter> Writer);
    // Raises EUnknownPlayItem when the code has no writer.
    const TPlayItemWriter &Find(std::uint8_t Code) const;
    // Null when the code has no writer.
    const TPlayItemWriter *Lookup(std::uint8_t Code) const;

private:
    model::TKindTable<std::unique_ptr<TPlayItemWriter>> writers_;
};

}  // namespace publish
