// Failures of reading pixel font files. Messages are the system's own and
// reach the user unchanged.
#pragma once

#include "platform/exception.h"

namespace render {

// A font file that is not a pixel font or does not fit its own sizes
// ('Font file "<path>": ' before "Font file header not correct.", "Error
// when read font data." ...), and a family name that cannot name a font file.
class EPixelFontError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A file that cannot be opened: "Cannot open file "<path>". <reason>".
class EFileOpenError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace render
