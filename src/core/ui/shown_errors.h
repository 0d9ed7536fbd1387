// Runs operations of event handlers, whose exceptions cannot pass through
// Qt's event loop. Interface thread only.
//
// RunShowingErrors shows a failure: the system's exceptions
// (platform::Exception) end in a message box of the given kind with the
// exception's message; others pass on. It answers whether the operation ran
// to its end.
//
// RunHandlingErrors hands every exception to the application's exception
// handler (TDorunApplication::HandleException).
#pragma once

#include "core/ui/message_box.h"

#include <functional>

namespace core {

bool RunShowingErrors(const std::function<void()> &operation, TMessageKind kind = mkError);
void RunHandlingErrors(const std::function<void()> &operation);

}  // namespace core
