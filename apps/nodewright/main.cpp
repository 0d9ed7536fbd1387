// nodewright [-quit]: the terminal configuration tool, one per user. A second
// start brings the running window to the front ("-quit": closes it) and ends
// with 0, showing nothing; "-quit" with none running ends at once.
#include <QDir>
#include <cstdio>
#include <memory>

#include "core/app_data_utility.h"
#include "core/ui/dorun_application.h"
#include "core/ui/message_box.h"
#include "main_form.h"
#include "platform/single_instance.h"

using platform::TSingleInstanceMessage;

int main(int argc, char **argv)
{
    core::TDorunApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    const bool quit = !arguments.isEmpty() && arguments[0] == "-quit";

    platform::TSingleInstance instance(platform::NodewrightInstanceId);
    if (!instance.Start()) {
        instance.Send(quit ? TSingleInstanceMessage::Quit() : TSingleInstanceMessage::Front());
        return 0;
    }
    if (quit)
        return 0;

    std::unique_ptr<core::TAppDataUtilityScope> appData;
    try {
        appData = std::make_unique<core::TAppDataUtilityScope>();
    } catch (const std::exception &e) {
        // Nothing can be kept without the data folder.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    core::TDorunApplication::SetExceptionHandler(
        [](const std::exception &e) { core::ShowMessageBox(QString::fromUtf8(e.what()), core::mkError); });

    std::unique_ptr<TMainForm> form;
    try {
        form = std::make_unique<TMainForm>(core::AppDataUtility->AppDataPath());
    } catch (const std::exception &e) {
        core::ShowMessageBox(QString::fromUtf8(e.what()), core::mkError);
        return 1;
    }
    QObject::connect(&instance, &platform::TSingleInstance::MessageReceived, form.get(),
                     &TMainForm::ReceiveInstanceMessage);
    QObject::connect(form.get(), &QDialog::finished, &application, &QCoreApplication::quit);
    form->show();
    const int result = application.exec();
    form.reset();
    core::TDorunApplication::SetExceptionHandler({});
    return result;
}
