#include "workspace/shown_errors.h"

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

}  // namespace workspace
