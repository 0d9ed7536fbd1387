// Failures of one conversion of the still-image converter: a missing source,
// picture data the decoder refuses, a document that could not be converted, a
// target that cannot be written. The converter never shows them; they only
// end the run with exit code 1.
#pragma once

#include "platform/exception.h"

class EConvertError : public platform::Exception {
public:
    using platform::Exception::Exception;
};
