/*
 * Maps kind codes to the writers it owns and lends them out by reference.
 */
#include "publish/play_item_writer_table.h"

#include "publish/package_export_errors.h"
#include "publish/standard_play_item_writers.h"

namespace publish {

void TPlayItemWriterTable::Add(model::TPlayItemType Kind, std::unique_ptr<TPlayItemWriter> Writer)
{
    writers_[model::PlayItemTypeCode(Kind)] = std::move(Writer);
}

const TPlayItemWriter &TPlayItemWriterTable::Find(std::uint8_t Code) const
{
    const auto found = writers_.find(Code);
    // A null writer stored for a kind counts as no writer.
    if (found == writers_.end() || !found->second)
        throw EUnknownPlayItem(QStringLiteral("Unknown play item."));
    return *found->second;
}

const TPlayItemWriterTable &TPlayItemWriterTable::Standard()
{
    // Built once on the first call, even with several threads calling, and kept until the program
    // ends, so references from Find stay valid.
    static const TPlayItemWriterTable table = [] {
        TPlayItemWriterTable writers;
        AddStandardPlayItemWriters(writers);
        return writers;
    }();
    return table;
}

}  // namespace publish
