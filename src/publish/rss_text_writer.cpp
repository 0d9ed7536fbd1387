/*
 * Writes the attribute lines of an RSS text item to the object it is handed, in a fixed order,
 * with the movement line chosen by direction.
 */
#include "publish/rss_text_writer.h"

#include "model/play_item.h"
#include "publish/play_item_attributes.h"

namespace publish {

void TRssTextWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    a.Line({{"url", item.FileName()}});
    a.Line(a.Font());
    const TAttribute stay("staytime", item.StayTime());
    const TAttribute speed("movespeed", item.MoveSpeed());
    // A direction without a case here, such as 2, writes no movement line, and the lines after it
    // follow directly.
    switch (item.MoveDirection()) {
    case 0:
        a.Line({{"movedirection", "stay"}, stay});
        break;
    case 1:
        a.Line({{"movedirection", "right_to_left"}, speed});
        break;
    case 3:
        a.Line({{"movedirection", "bottom_to_top"}, stay, speed});
        break;
    }
    a.Line(a.PlayTime());
    a.Line(a.BackgroundTwoColours());
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
