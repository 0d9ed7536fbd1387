// Failures of the preview framework: "Wrong play info type." (a kind without
// player, or a setting a player cannot show), "Play form not created yet."
// and "Program item not assigned.".
#pragma once

#include "platform/exception.h"

namespace preview {

class EPreviewError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace preview
