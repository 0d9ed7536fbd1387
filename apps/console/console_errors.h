// Failures of the console package builder, one type per kind, each carrying
// the message written after "Exception: ". Number and date texts that do not
// convert raise the model's EConvertError.
#pragma once

#include "platform/exception.h"

namespace console {

// A required switch or a switch's value missing from the command line.
class ECommandLineError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A media list that cannot be read or selects a window outside 1 to 100.
class EMediaListError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A media file that exists nowhere or whose extension names no play item.
class EMediaFileError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace console
