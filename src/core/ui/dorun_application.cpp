/*
 * Wraps the delivery of each event in a try block and routes what it catches to one handler shared
 * by the whole process. The handler lives outside the object, so it can be set through static
 * calls.
 */
#include "core/ui/dorun_application.h"

#include <cstdio>

namespace core {

namespace {
TDorunApplication::TExceptionHandler exceptionHandler;
}

TDorunApplication::TDorunApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TDorunApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        HandleException(e);
    }
    // Reached only after an exception: the event counts as not handled.
    return false;
}

void TDorunApplication::SetExceptionHandler(TExceptionHandler handler) { exceptionHandler = std::move(handler); }

void TDorunApplication::HandleException(const std::exception &e)
{
    if (exceptionHandler)
        exceptionHandler(e);
    else
        std::fprintf(stderr, "%s\n", e.what());
}

}  // namespace core
