/*
 * Writes the lines of a noise reading; the font comes from TextFont because the shared Font form
 * would add a "fontbold" attribute.
 */
#include "publish/writers/noise_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/text_font_form.h"

namespace publish {

void TNoiseWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    a.Line(TextFont(item));
    a.Line({{"staytime", item.StayTime()}});
    a.Line(a.Antialiasing());
}

}  // namespace publish
