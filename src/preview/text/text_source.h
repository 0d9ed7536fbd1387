// Where the text players find the text of an item: the item's InternalText
// when it keeps its text in the project (AspectRatio not 0); else, for a
// FileName holding "notify:" anywhere (case-sensitive), "<NOTIFY TEXT>"
// without opening anything; else the file read by core::TTextFileReader,
// whose ETextFileError (naming the file) passes to the caller.
#pragma once

#include <QString>

namespace model {
class TPlayItem;
}

namespace preview {

class TTextSource {
public:
    static QString Text(const model::TPlayItem &PlayItem);
};

}  // namespace preview
