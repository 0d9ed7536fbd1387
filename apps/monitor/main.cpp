// monitor [-quit]: watches the terminals of the editor's web-server account
// from the notification area (or, without one, from a window of its own),
// one per user. A second start brings the running monitor's window forward
// ("-quit": ends that monitor) and ends with 0, showing nothing; "-quit"
// with none running ends at once.
#include <QSystemTrayIcon>
#include <memory>

#include "core/ui/dorun_application.h"
#include "core/ui/program_start.h"
#include "main_form.h"
#include "monitor_pictures.h"
#include "platform/file_size_signal.h"
#include "platform/single_instance.h"

using platform::TSingleInstanceMessage;

int main(int argc, char **argv)
{
    platform::IgnoreFileSizeSignal();
    core::TDorunApplication application(argc, argv);
    platform::TSingleInstance instance(platform::MonitorInstanceId);
    if (!core::StartSingleProgram(instance, application.arguments().mid(1)))
        return 0;

    // Closing the last shown window hides it; only "Exit" ends the program.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(monitor::ApplicationIcon());
    const auto program = core::TProgramScope::Open();
    if (!program)
        return 1;

    auto form = std::make_unique<monitor::TMainForm>(QSystemTrayIcon::isSystemTrayAvailable());
    QObject::connect(&instance, &platform::TSingleInstance::MessageReceived, form.get(),
                     [&form](const TSingleInstanceMessage &message) {
                         form->HandleInstanceMessage(message.Kind == TSingleInstanceMessage::TKind::Quit);
                     });
    instance.Deliver();
    form->show();
    const int result = application.exec();
    form.reset();
    return result;
}
