/*
 * Writes the attribute lines of a subtitle text item. The item's internal text first goes through
 * TTextMediaConverter, and the name that comes back is written beside the original file name.
 */
#include "publish/subtitle_text_file_writer.h"

#include "model/play_item.h"
#include "publish/play_item_attributes.h"
#include "publish/text_media_converter.h"

namespace publish {

void TSubtitleTextFileWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    // This has to come before the filename line, which needs the returned name.
    const QString member = TTextMediaConverter::TextMember(a, item.InternalText());
    a.Line({{"filename", member}, {"origfilename", TPlayItemAttributes::FileNameOf(item.FileName())}});
    a.Line(a.Font());
    a.Line(a.Outline());
    const TAttribute stay("staytime", item.StayTime());
    const TAttribute speed("movespeed", item.MoveSpeed());
    // Sideways movement writes the speed alone, vertical movement both times and speed, and
    // direction 0 the stay time alone. A value outside 0 to 4 leaves the line out.
    switch (item.MoveDirection()) {
    case 0:
        a.Line({{"movedirection", "stay"}, stay});
        break;
    case 1:
        a.Line({{"movedirection", "right_to_left"}, speed});
        break;
    case 2:
        a.Line({{"movedirection", "left_to_right"}, speed});
        break;
    case 3:
        a.Line({{"movedirection", "bottom_to_top"}, stay, speed});
        break;
    case 4:
        a.Line({{"movedirection", "top_to_bottom"}, stay, speed});
        break;
    }
    a.Line({{"displaylinenumber", item.EntrySpeed()}});
    a.Line(a.PlayTime());
    a.Line(a.BackgroundTwoColours());
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
