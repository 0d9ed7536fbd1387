// Refuses a project tree that holds a text longer than the 255 bytes of its
// String column in the project file, before anything is written: the table
// component would cut it, silently breaking a file name or a caption. The
// error names the item by its path from the root and the column, as in
//   The text of "filename" of region "All" / schedule 1 / program "Main" /
//   window 1 / play item "Intro" is 300 bytes long; a project file keeps at
//   most 255.
// Texts are counted in UTF-8, as they are stored. Memo columns have no limit.
#pragma once

#include "model/region_item.h"

namespace model {

class TFileDBTextCheck {
public:
    // Raises EFileDBTextTooLong for the first text that does not fit.
    static void CheckTree(const TRegionItem &root);
};

}  // namespace model
