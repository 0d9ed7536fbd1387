/*
 * Decides whether this process goes on as the single instance, and ties the message box for
 * reported exceptions to the lifetime of a TProgramScope.
 */
#include "program_start.h"

#include <cstdio>

#include "dorun_application.h"
#include "message_box.h"
#include "platform/single_instance.h"

namespace core {

using platform::TSingleInstanceMessage;

bool StartSingleProgram(platform::TSingleInstance &instance, const QStringList &arguments)
{
    const bool quit = !arguments.isEmpty() && arguments[0] == "-quit";
    if (!instance.Start()) {
        instance.Send(quit ? TSingleInstanceMessage::Quit() : TSingleInstanceMessage::Front());
        return false;
    }
    // With no instance to stop, "-quit" must not start the program either.
    return !quit;
}

std::unique_ptr<TProgramScope> TProgramScope::Open()
{
    std::unique_ptr<TProgramScope> scope;
    try {
        scope.reset(new TProgramScope);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return nullptr;
    }
    // Installed once the scope exists; a failure while creating it goes to stderr instead.
    TDorunApplication::SetExceptionHandler(
        [](const std::exception &e) { ShowMessageBox(QString::fromUtf8(e.what()), mkError); });
    return scope;
}

TProgramScope::~TProgramScope()
{
    TDorunApplication::SetExceptionHandler({});
}

}  // namespace core
