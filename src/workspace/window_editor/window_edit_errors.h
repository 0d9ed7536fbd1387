// Failures of the window editor's own logic.
#pragma once

#include "platform/exception.h"

namespace workspace {

// A model event for a program or window that the layout panel does not
// show: "Wrong program item.".
class EWindowEditError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

}  // namespace workspace
