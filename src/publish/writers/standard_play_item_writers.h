// The writers of every kind of play item a content package can hold, by kind
// code: the media and document kinds (video file 1, video stream 3, video
// signal 4, Flash file 5, web page 8, picture 10, GIF picture 11, text file
// 15, the slides 16 to 19, subtitle text 20, multi-line text 21) and the kinds
// the player fetches or computes itself (RSS text 22, database view 23, clock
// 25, timer 26, weather 27, sensor 30, noise 31, external program 50, PIS 60).
// The database view reads its optional files beside the program.
#pragma once

namespace publish {

class TPlayItemWriterTable;

void AddStandardPlayItemWriters(TPlayItemWriterTable &Table);

// The table every export uses unless its caller hands another one in, built
// on first use.
const TPlayItemWriterTable &StandardPlayItemWriters();

}  // namespace publish
