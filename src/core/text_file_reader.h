// How the suite reads a text file of a text item, for the preview players and
// the package writer alike, so that both see the same text:
//  - bytes $FF $FE first: UTF-16 little-endian after them, up to the first
//    zero character (an odd last byte is no character);
//  - else bytes $EF $BB $BF first: UTF-8 after them;
//  - else the whole file is in the ANSI code page, which is UTF-8 here (a
//    UTF-16 big-endian file, $FE $FF, is read this way too).
// ReadTextFile raises ETextFileError naming the file when it cannot be opened
// or read; files are opened for reading only and never locked.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/exception.h"

namespace core {

class ETextFileError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

class TTextFileReader {
public:
    static QString Decode(const QByteArray &Content);
    static QString ReadTextFile(const QString &FileName);
};

}  // namespace core
