/*
 * Writes the head and one line with the item's FileName and InternalText unchanged; no media copy
 * is made.
 */
#include "publish/writers/pis_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

void TPisWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    a.Line(a.Head());
    a.Line({{"style", a.Item.FileName()}, {"parameter", a.Item.InternalText()}});
}

}  // namespace publish
