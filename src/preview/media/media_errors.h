// Failures of the media, Flash and web players: "No available capture
// device.", "Error when route pin.", "Error when put channel." and "Error
// when seek media." raised from their calls; "Error when render file %s."
// reaches the preview window through the late-failure path instead.
#pragma once

#include "platform/exception.h"

namespace preview {

class EMediaError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace preview
