// Failures of making the media members of play items, one type per kind;
// each carries the message shown to the user as it stands.
#pragma once

#include "core/text_file_reader.h"
#include "platform/exception.h"

namespace publish {

// The video re-encoder for the XiXun controller could not be started, was
// ended by a fault or ran out of time, failed, or its result could not be
// moved to its digest name.
class EVideoEncodeError : public platform::Exception {
public:
    using Exception::Exception;
};

// A text file that cannot be read for conversion: the text reader's failure.
using ETextFileError = core::ETextFileError;

// A slide picture that cannot be encoded.
class ESlideError : public platform::Exception {
public:
    using Exception::Exception;
};

}  // namespace publish
