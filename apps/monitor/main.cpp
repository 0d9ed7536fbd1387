// The monitor's entry: the data folder, then the main window in the
// notification area (or, without one, as a window of its own) until "Exit".
#include <QSystemTrayIcon>
#include <cstdio>
#include <memory>

#include "core/app_data_utility.h"
#include "core/ui/dorun_application.h"
#include "core/ui/message_box.h"
#include "main_form.h"
#include "monitor_pictures.h"

int main(int argc, char **argv)
{
    core::TDorunApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("monitor"));
    // Closing the last shown window hides it; only "Exit" ends the program.
    application.setQuitOnLastWindowClosed(false);
    application.setWindowIcon(monitor::ApplicationIcon());
    std::unique_ptr<core::TAppDataUtilityScope> appData;
    try {
        appData = std::make_unique<core::TAppDataUtilityScope>();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    core::TDorunApplication::SetExceptionHandler(
        [](const std::exception &e) { core::ShowMessageBox(QString::fromUtf8(e.what()), core::mkError); });

    auto mainForm = std::make_unique<monitor::TMainForm>(QSystemTrayIcon::isSystemTrayAvailable());
    mainForm->show();
    const int result = application.exec();
    mainForm.reset();
    core::TDorunApplication::SetExceptionHandler({});
    return result;
}
