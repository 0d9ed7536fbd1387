/*
 * Writes the script lines of a picture, turning the stored effect and scaling codes into script
 * words by their position in two tables. The order of the names is therefore part of the stored
 * format: a name inserted in the middle would change the meaning of the codes after it.
 */
#include "publish/writers/picture_writer.h"

#include <array>

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

namespace {

// By EntryEffect.
constexpr std::array<const char *, 24> kEntryEffects = {
    "no_effect",           "fade_in",            "blink",
    "fly_in_from_top",     "fly_in_from_bottom", "fly_in_from_left",
    "fly_in_from_right",   "fly_in_from_topleft", "fly_in_from_topright",
    "fly_in_from_bottomleft", "fly_in_from_bottomright", "push_in_from_top",
    "push_in_from_bottom", "push_in_from_left",  "push_in_from_right",
    "vertical_close",      "vertical_open",      "horizontal_close",
    "horizontal_open",     "vertical_blinds",    "horizontal_blinds",
    "rectangle_enlarge",   "round_enlarge",      "diamond_enlarge"};

// By AspectRatio.

constexpr std::array<const char *, 3> kScaleTypes = {"stretch", "extend", "no_scale"};

}  // namespace

void TPictureWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    a.Line(a.File());
    // The check guards the array access and drops unknown codes: 23 gives "diamond_enlarge", 24
    // writes no line.
    if (item.EntryEffect() < kEntryEffects.size())
        a.Line({{"entryeffect", kEntryEffects[item.EntryEffect()]}});
    a.Line({{"entryspeed", item.EntrySpeed()}});
    // The shared Aspect form does not fit here: it writes "aspectratio" and has no word for 2,
    // which this table gives as "no_scale".
    if (item.AspectRatio() < kScaleTypes.size())
        a.Line({{"scaletype", kScaleTypes[item.AspectRatio()]}});
    a.Line({{"staytime", item.StayTime()}});
    a.Line(a.Orientation());
}

QStringList TPictureWriter::SourceFiles(const model::TPlayItem &Item) const
{
    return {Item.FileName()};
}

}  // namespace publish
