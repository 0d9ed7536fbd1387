// The local files of a web item as its InternalText keeps them: the names
// in order joined by ";"; a name holding a blank or another control
// character, a double quote or a ";" is enclosed in double quotes with its
// inner quotes doubled; a list of one empty name is written "". Reading
// splits at ";" and, outside double quotes, at blanks and control
// characters, skipping those around a name (a ";" at the very end adds an
// empty name). So every list Join writes, Split gives back.
#pragma once

#include <QString>
#include <QStringList>

namespace editors {

class TWebLocalFiles {
public:
    static QString Join(const QStringList &names);
    static QStringList Split(const QString &text);
};

}  // namespace editors
