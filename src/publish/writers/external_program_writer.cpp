/*
 * Writes the lines of a program item, passing the program's path and parameter on as stored,
 * without making a media copy.
 */
#include "publish/writers/external_program_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

void TExternalProgramWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    a.Line(a.Head());
    a.Line({{"filename", a.Item.FileName()}, {"parameter", a.Item.InternalText()}});
    a.Line({{"staytime", a.Item.StayTime()}});
}

}  // namespace publish
