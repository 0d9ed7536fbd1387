/*
 * Writes the lines of a sensor reading, with InternalText as its label text and the font taken
 * from TextFont instead of the shared Font form.
 */
#include "publish/writers/sensor_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/text_font_form.h"

namespace publish {

void TSensorWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    a.Line({{"text", item.InternalText()}});
    a.Line(TextFont(item));
    a.Line(a.Outline());
    a.Line({{"staytime", item.StayTime()}});
    // This kind keeps its temperature correction in the EntrySpeed field, which pictures use for
    // their entry effect.
    a.Line({{"temperaturecalibrate", item.EntrySpeed()}});
    a.Line(a.Antialiasing());
}

}  // namespace publish
