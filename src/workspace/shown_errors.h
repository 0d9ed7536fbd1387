// Runs an operation of an event handler and shows its failure: the
// system's exceptions (platform::Exception) end in a message box of the
// given kind with the exception's message; others pass on. Answers whether
// the operation ran to its end. Interface thread only.
#pragma once

#include "core/ui/message_box.h"

#include <functional>

namespace workspace {

bool RunShowingErrors(const std::function<void()> &operation, core::TMessageKind kind = core::mkError);

}  // namespace workspace
