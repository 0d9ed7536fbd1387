// The media list of a play list: a text file with one file name per line
// (UTF-8, each line ended by CR LF, no header). The export lists the
// FileName of every play item that has one, whatever its kind. The import
// reads lines ended by CR LF, CR or LF, trims blanks and control characters
// at both ends, skips empty lines and puts the media search path (with a "/"
// after it) only before relative names, so an exported list imports back
// whatever the search path is.
#pragma once

#include "platform/exception.h"

#include <QString>
#include <QStringList>

namespace model {
class TWindowItem;
}

namespace workspace {

// A media list that cannot be read or written.
class EMediaListError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

QStringList MediaListLines(const model::TWindowItem &window);
void ExportMediaList(const QString &fileName, const model::TWindowItem &window);
// The file names to add, in order.
QStringList ImportMediaList(const QString &fileName, const QString &mediaSearchPath);

}  // namespace workspace
