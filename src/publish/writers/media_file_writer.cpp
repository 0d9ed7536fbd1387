/*
 * Writes the lines of an item that is one media file; for a local path, File also asks the export
 * for the media copy.
 */
#include "publish/writers/media_file_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

void TMediaFileWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    a.Line(a.Head());
    a.Line(a.File());
    a.Line(a.Aspect());
    a.Line(a.PlayTime());
}

QStringList TMediaFileWriter::SourceFiles(const model::TPlayItem &Item) const
{
    return {Item.FileName()};
}

}  // namespace publish
