// Failures of the workspace's own windows.
#pragma once

#include "platform/exception.h"

namespace workspace {

// A file the workspace must read cannot be opened:
// 'Cannot open file "<path>". <reason>'.
class EFOpenError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace workspace
