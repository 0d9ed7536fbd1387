/*
 * Writes the script lines of a text file item. The converter supplies the text member, the
 * attribute object supplies the lines shared with other kinds, and two small tables turn the
 * stored numbers for movement and alignment into script words.
 */
#include "publish/writers/text_file_writer.h"

#include <array>

#include "model/play_item.h"
#include "publish/writers/attribute_concat.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/text_media_converter.h"

namespace publish {

void TTextFileWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    // Direction 2 has no word for this kind; the null pointer holds its place so that
    // "bottom_to_top" stays at index 3.
    static constexpr std::array<const char *, 4> kDirections = {"stay", "right_to_left", nullptr, "bottom_to_top"};
    static constexpr std::array<const char *, 3> kAligns = {"left", "center", "right"};
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    const QString member = TTextMediaConverter::TextMember(a, item.InternalText());
    a.Line(Concat({{{"filename", member}, {"origfilename", TPlayItemAttributes::FileNameOf(item.FileName())}},
                   a.Font()}));
    a.Line(a.Outline());
    // The range test comes first because it guards the array access. Direction 1 writes
    // "right_to_left", while 2 and values from 4 up write no line.
    if (item.MoveDirection() < kDirections.size() && kDirections[item.MoveDirection()])
        a.Line({{"movedirection", kDirections[item.MoveDirection()]}});
    a.Line({{"movespeed", item.MoveSpeed()}});
    a.Line({{"pagestaytime", item.StayTime()}});
    // Value 2 writes "right"; from 3 up the line is left out.
    if (item.Align() < kAligns.size())
        a.Line({{"align", kAligns[item.Align()]}});
    a.Line(a.BackgroundOneColour());
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

QStringList TTextFileWriter::SourceFiles(const model::TPlayItem &Item) const
{
    return TTextMediaConverter::SourceFiles(Item);
}

}  // namespace publish
