// Failures of the pixel-text editor control: "Can not get attribute of the
// document." when the document accessor is read.
#pragma once

#include "platform/exception.h"

namespace editors {

class EPixelTextEditorError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace editors
