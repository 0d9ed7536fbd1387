/*
 * Describes the project file as data: table names, column names and types, built once on first
 * request and then shared read-only by every caller. Column sets that several tables have in
 * common come from helper functions, so those tables cannot drift apart. No table has a key column
 * pointing to its parent row; parent rows carry counts of their children instead, so row order and
 * counts hold the tree together.
 */
#include "model/file_db_schema.h"

namespace model {

namespace {

using storage::ftBoolean;
using storage::ftDateTime;
using storage::ftInteger;
using storage::ftMemo;
using storage::ftString;

// Shared by "period", "playperiod" and "spotperiod", so a change here alters all three tables. The
// two String columns are the ones CheckPeriod measures; another String column would need a check
// there as well.
std::vector<TFileDBColumn> PeriodColumns()
{
    return {{"datetype", ftInteger},       {"startdate", ftDateTime},      {"stopdate", ftDateTime},
            {"datefiltertype", ftInteger}, {"datefilterweek", ftString},   {"datefiltermonth", ftString},
            {"timetype", ftInteger},       {"starttime", ftDateTime},      {"stoptime", ftDateTime}};
}

// Used for both "play" and "relatedplayplay", which lets one routine, CheckPlay, cover either kind
// of row. Of the text columns only "internaltext" is a Memo and so has no 255-byte limit; the
// String ones are each measured in CheckPlay.
std::vector<TFileDBColumn> PlayColumns()
{
    return {{"playitemtype", ftInteger},
            {"caption", ftString},
            {"filename", ftString},
            {"internaltext", ftMemo},
            {"entryeffect", ftInteger},
            {"entryspeed", ftInteger},
            {"aspectratio", ftInteger},
            {"orientation", ftInteger},
            {"align", ftInteger},
            {"fontname", ftString},
            {"fontsize", ftInteger},
            {"fontbold", ftBoolean},
            {"fontitalic", ftBoolean},
            {"fontcolor", ftInteger},
            {"showoutline", ftBoolean},
            {"outlinecolor", ftInteger},
            {"movedirection", ftInteger},
            {"movespeed", ftInteger},
            {"staytime", ftInteger},
            {"playtimetype", ftInteger},
            {"repeattimes", ftInteger},
            {"playtime", ftInteger},
            {"backgroundmode", ftInteger},
            {"backgroundcolor1", ftInteger},
            {"backgroundcolor2", ftInteger},
            {"backgroundcolor3", ftInteger},
            {"backgroundimage", ftString},
            {"playperiodcount", ftInteger},
            {"relatedplaywindowindex", ftInteger},
            {"relatedplayplaycount", ftInteger},
            {"relatedtouchscreentype", ftString},
            {"relatedtouchscreenfilename", ftString},
            {"relatedtouchscreenstaytime", ftInteger}};
}

// Outer order is the creation order of the tables and inner order is the column order, so
// inserting or moving an entry changes the file layout. A region row counts its child regions but
// not its content, because a region has exactly one.
std::vector<TFileDBTable> BuildTables()
{
    return {
        {"region",
         {{"regionname", ftString},
          {"regioncode", ftString},
          {"useparentscreensettings", ftBoolean},
          {"screenwidth", ftInteger},
          {"screenheight", ftInteger},
          {"screenorientation", ftInteger},
          {"textantialiasing", ftBoolean},
          {"childcount", ftInteger}}},
        {"content", {{"caption", ftString}, {"scriptcount", ftInteger}}},
        {"script",
         {{"priority", ftInteger}, {"filtertext", ftString}, {"periodcount", ftInteger}, {"programcount", ftInteger}}},
        {"period", PeriodColumns()},
        {"program",
         {{"caption", ftString},
          {"playtimetype", ftInteger},
          {"repeattimes", ftInteger},
          {"playtime", ftInteger},
          {"windowcount", ftInteger},
          {"mainwindowindex", ftInteger}}},
        {"window",
         {{"fullscreen", ftBoolean},
          {"left", ftInteger},
          {"top", ftInteger},
          {"right", ftInteger},
          {"bottom", ftInteger},
          {"flag", ftInteger},
          {"transparent", ftBoolean},
          {"filtertype", ftInteger},
          {"playcount", ftInteger},
          {"spotcount", ftInteger}}},
        {"play", PlayColumns()},
        {"playperiod", PeriodColumns()},
        {"relatedplayplay", PlayColumns()},
        {"spot",
         {{"spotitemtype", ftInteger},
          {"caption", ftString},
          {"filename", ftString},
          {"entryeffect", ftInteger},
          {"entryspeed", ftInteger},
          {"staytime", ftInteger},
          {"repeattimes", ftInteger},
          {"aspectratio", ftInteger},
          {"spotperiodcount", ftInteger}}},
        {"spotperiod", PeriodColumns()},
    };
}

}  // namespace

const std::vector<TFileDBTable> &FileDBTables()
{
    // A local static is built on the first call only, and C++ makes that safe even when threads
    // race. The returned reference stays valid until the program ends.
    static const std::vector<TFileDBTable> tables = BuildTables();
    return tables;
}

}  // namespace model
