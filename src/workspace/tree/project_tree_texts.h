// The texts of the project tree's nodes.
//
// Region: "Name:Code", followed by " (WxH)" when the region has screen
// settings of its own.
// Window: the format of key "Window" ("Window %s (%d,%d,%d,%d)") with the
// window's letter (tree_node_path.h) and its four edges.
// Schedule: its periods joined by ";", each made of what it has of the date
// range ("yyyy/MM/dd - yyyy/MM/dd"), the weekday filter (key "EveryWeek",
// "Every Week: %s", with MON..SUN for the digits 1..7 the filter holds,
// joined by ",") or the month-day filter (key "EveryMonth", "Every Month:
// %s", the list as stored), joined by a blank, then ", " and the time range
// ("HH:mm:ss - HH:mm:ss") or the all-day text (key "AllDay"); a priority
// other than 3 adds " (Priority:<name>)". A new schedule reads "All Day".
//
// This is the tree's own form of a period; the calendar's block text and the
// play list's tiles write periods differently.
#pragma once

#include <QString>

namespace platform {
class TTranslator;
}

namespace model {
class TRegionItem;
class TScriptItem;
class TWindowItem;
}  // namespace model

namespace workspace {

QString RegionNodeText(const model::TRegionItem &region);
QString WindowNodeText(const model::TWindowItem &window, int index, const platform::TTranslator &translator);
QString ScheduleNodeText(const model::TScriptItem &script, const platform::TTranslator &translator);

}  // namespace workspace
