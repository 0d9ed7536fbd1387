// monitor [-quit]: watches the terminals of the editor's web-server account
// from the notification area (or, without one, from a window of its own),
// one per user. A second start brings the running monitor's window forward
// ("-quit": ends that monitor) and ends with 0, showing nothing; "-quit"
// with none running ends at once.
#include <QSystemTrayIcon>
#include <cstdio>
#include <memory>

#include "core/app_data_utility.h"
#include "core/ui/dorun_application.h"
#include "core/ui/message_box.h"
#include "main_form.h"
#include "monitor_pictures.h"
#include "platform/single_instance.h"

using platform::TSingleInstanceMessage;

int main(int argc, char **argv)
{
    core::TDorunApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const bool quit = !arguments.isEmpty() && arguments[0] == "-quit";

    platform::TSingleInstance instance(platform::MonitorInstanceId);
    if (!instance.Start()) {
        instance.Send(quit ? TSingleInstanceMessage::Quit() : TSingleInstanceMessage::Front());
        return 0;
    }
    if (quit)
        return 0;

    // Closing the last shown window hides it; only "Exit" ends the program.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(monitor::ApplicationIcon());
    std::unique_ptr<core::TAppDataUtilityScope> appData;
    try {
        appData = std::make_unique<core::TAppDataUtilityScope>();
    } catch (const std::exception &e) {
        // Nothing can be read without the data folder.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    core::TDorunApplication::SetExceptionHandler(
        [](const std::exception &e) { core::ShowMessageBox(QString::fromUtf8(e.what()), core::mkError); });

    auto form = std::make_unique<monitor::TMainForm>(QSystemTrayIcon::isSystemTrayAvailable());
    QObject::connect(&instance, &platform::TSingleInstance::MessageReceived, form.get(),
                     [&form](const TSingleInstanceMessage &message) {
                         form->HandleInstanceMessage(message.Kind == TSingleInstanceMessage::TKind::Quit);
                     });
    form->show();
    const int result = application.exec();
    form.reset();
    core::TDorunApplication::SetExceptionHandler({});
    return result;
}
