/*
 * Finds the writer for a kind code: Lookup answers null for an unknown code, and Find builds on it
 * but throws. The table owns its writers, so callers must not delete what they get.
 */
#include "publish/writers/play_item_writer_table.h"

#include "publish/package/package_export_errors.h"

namespace publish {

void TPlayItemWriterTable::Add(model::TPlayItemType Kind, std::unique_ptr<TPlayItemWriter> Writer)
{
    writers_.Add(Kind, std::move(Writer));
}

const TPlayItemWriter *TPlayItemWriterTable::Lookup(std::uint8_t Code) const
{
    const std::unique_ptr<TPlayItemWriter> *writer = writers_.Lookup(Code);
    // An entry holding a null writer also yields null, so Find treats it as unknown.
    return writer ? writer->get() : nullptr;
}

const TPlayItemWriter &TPlayItemWriterTable::Find(std::uint8_t Code) const
{
    const TPlayItemWriter *writer = Lookup(Code);
    if (!writer)
        throw EUnknownPlayItem(QStringLiteral("Unknown play item."));
    return *writer;
}

}  // namespace publish
