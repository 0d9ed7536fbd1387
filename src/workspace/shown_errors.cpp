/*
 * Runs an operation and turns its exception into a message: one wrapper shows platform exceptions
 * in a box and answers false, the other passes any std::exception to the application's handler.
 */
#include "workspace/shown_errors.h"

#include "core/ui/dorun_application.h"
#include "platform/exception.h"

namespace workspace {

bool RunShowingErrors(const std::function<void()> &operation, core::TMessageKind kind)
{
    try {
        operation();
    } catch (const platform::Exception &e) {
        core::ShowMessageBox(e.Message(), kind);
        return false;
    }
    return true;
}

void RunHandlingErrors(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const std::exception &e) {
        core::TDorunApplication::HandleException(e);
    }
}

}  // namespace workspace
