// The meanings that some kinds give to the shared fields of a play item,
// decoded here once for the editors, the players and the package writer.
#pragma once

namespace model {

class TPlayItem;

// The text kinds (text file, subtitle and multi-line text) keep their text
// in the project (InternalText or its settings text) when AspectRatio is not
// 0, and read it from the file FileName when it is 0.
bool IsTextKeptInProject(const TPlayItem &item);

// A clock with MoveSpeed 1 is analogue, any other one shows text; its
// settings text holds the section of its style.
bool IsAnalogueClock(const TPlayItem &item);

}  // namespace model
