// Failures of digesting: a file or stream that cannot be read, or a file that
// does not exist. The message is shown to the user as it stands.
#pragma once

#include "platform/exception.h"

namespace core {

class TDigestError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace core
