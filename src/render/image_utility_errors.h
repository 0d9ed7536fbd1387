// Failures of the picture helpers: a file of a type they do not read, a
// picture the decoder refuses, a source picture without width or height.
#pragma once

#include "platform/exception.h"

namespace render {

class EImageError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace render
