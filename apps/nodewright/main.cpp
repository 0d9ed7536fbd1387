// nodewright [-quit]: the terminal configuration tool, one per user. A second
// start brings the running window to the front ("-quit": closes it) and ends
// with 0, showing nothing; "-quit" with none running ends at once.
#include <memory>

#include "core/app_data_utility.h"
#include "core/ui/dorun_application.h"
#include "core/ui/message_box.h"
#include "core/ui/program_start.h"
#include "main_form.h"
#include "platform/file_size_signal.h"
#include "platform/single_instance.h"

int main(int argc, char **argv)
{
    platform::IgnoreFileSizeSignal();
    core::TDorunApplication application(argc, argv);
    platform::TSingleInstance instance(platform::NodewrightInstanceId);
    if (!core::StartSingleProgram(instance, application.arguments().mid(1)))
        return 0;

    const auto program = core::TProgramScope::Open();
    if (!program)
        return 1;

    std::unique_ptr<TMainForm> form;
    try {
        form = std::make_unique<TMainForm>(core::AppDataUtility->AppDataPath());
    } catch (const std::exception &e) {
        core::ShowMessageBox(QString::fromUtf8(e.what()), core::mkError);
        return 1;
    }
    QObject::connect(&instance, &platform::TSingleInstance::MessageReceived, form.get(),
                     &TMainForm::ReceiveInstanceMessage);
    instance.Deliver();
    QObject::connect(form.get(), &QDialog::finished, &application, &QCoreApplication::quit);
    form->show();
    const int result = application.exec();
    form.reset();
    return result;
}
