// The play item the console makes for a media file, chosen by the file's
// extension (compared without regard to case): video files, Flash files,
// pictures, GIF pictures, text files and Word documents, each with the
// settings a console package plays them with.
#pragma once

#include <QString>

namespace model {
class TPlayItem;
}

namespace console {

// Sets the kind and its settings on a new play item, Caption to the file's
// name without folder and extension and FileName to FileName. Raises
// EMediaFileError "Not support this file format: [%s]." for any other
// extension.
void ConfigureMediaPlayItem(model::TPlayItem &Play, const QString &FileName);

}  // namespace console
