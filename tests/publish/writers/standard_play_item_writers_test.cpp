// The standard writers against the model's list of kinds: a kind joins the
// list only with its writer.
#include <gtest/gtest.h>

#include "model/play_item_type.h"
#include "publish/writers/play_item_writer_table.h"
#include "publish/writers/standard_play_item_writers.h"

TEST(StandardPlayItemWriters, EveryKindHasAWriterWithATypeName)
{
    for (const model::TPlayItemType kind : model::kPlayItemTypes) {
        const int code = model::PlayItemTypeCode(kind);
        const publish::TPlayItemWriter *writer = publish::StandardPlayItemWriters().Lookup(code);
        ASSERT_NE(writer, nullptr) << "kind " << code << " has no writer";
        EXPECT_FALSE(writer->TypeName().isEmpty()) << code;
    }
}
