// The dispatch from a play item's kind code to the writer of its attribute
// lines. A code without a writer stops the export with "Unknown play item.".
// Standard() is the table every export uses unless its caller hands another
// one in; it holds the kinds whose writers the package writer has.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "model/play_item_type.h"
#include "publish/play_item_writer.h"

namespace publish {

class TPlayItemWriterTable {
public:
    // Replaces an earlier writer of the same kind.
    void Add(model::TPlayItemType Kind, std::unique_ptr<TPlayItemWriter> Writer);
    // Raises EUnknownPlayItem when the code has no writer.
    const TPlayItemWriter &Find(std::uint8_t Code) const;

    static const TPlayItemWriterTable &Standard();

private:
    std::map<std::uint8_t, std::unique_ptr<TPlayItemWriter>> writers_;
};

}  // namespace publish
