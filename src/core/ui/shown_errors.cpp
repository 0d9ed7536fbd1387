/*
 * Calls an operation inside a try block and turns what it throws into a message, in a box here or
 * through the application's handler.
 */
#include "core/ui/shown_errors.h"

#include "core/ui/dorun_application.h"
#include "platform/exception.h"

namespace core {

bool RunShowingErrors(const std::function<void()> &operation, TMessageKind kind)
{
    try {
        operation();
    } catch (const platform::Exception &e) {
        ShowMessageBox(e.Message(), kind);
        return false;
    }
    // Reached only when nothing was thrown.
    return true;
}

void RunHandlingErrors(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const std::exception &e) {
        TDorunApplication::HandleException(e);
    }
}

}  // namespace core
