/*
 * Writes the lines of an RSS text, whose address goes out as "url" unchanged; a move direction of
 * 2 or 4 leaves the movement line out.
 */
#include "publish/writers/rss_text_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

void TRssTextWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    a.Line({{"url", item.FileName()}});
    a.Line(a.Font());
    a.Line(a.MovingText(false));
    a.Line(a.PlayTime());
    a.Line(a.BackgroundTwoColours());
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
