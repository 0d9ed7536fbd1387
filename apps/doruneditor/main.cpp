// doruneditor [-open PATH | -quit]: the editor, one per user.
//
// A second start hands its command line to the running editor ("-open
// PATH": open that project, the path made absolute here; "-quit": close
// without asking to save; anything else: come to the front) and ends with 0,
// showing nothing. "-quit" with no editor running ends at once.
//
// The first start makes the data folder, runs the application loader (the
// splash, the managers, the main window and the start-up project), then
// carries out what second starts handed over meanwhile, runs the event loop
// until the main window closes, and frees the loader (the main
// window, then the managers in reverse order) before it lets go of the
// single-instance lock.
#include <QDir>
#include <cstdio>

#include "core/app_data_utility.h"
#include "core/log_manager.h"
#include "core/ui/file_open_utility_dialogs.h"
#include "core/ui/dorun_application.h"
#include "dorun_editor_app_loader.h"
#include "editors/kinds/play_item_editors.h"
#include "platform/file_size_signal.h"
#include "platform/single_instance.h"
#include "preview/web/web_engine_environment.h"
#include "storage/ui/storage_user_interface.h"
#include "workspace/dialogs/workspace_dialogs.h"
#include "workspace/main_form.h"

using platform::TSingleInstanceMessage;

int main(int argc, char **argv)
{
    platform::IgnoreFileSizeSignal();
    // Web previews start Chromium, whose settings are read once, at its start.
    preview::PrepareWebEngineEnvironment();
    core::TDorunApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);

    platform::TSingleInstance instance(platform::EditorInstanceId);
    if (!instance.Start()) {
        instance.Send(TSingleInstanceMessage::FromArguments(arguments, QDir::currentPath()));
        return 0;
    }
    if (!arguments.isEmpty() && arguments[0] == QLatin1String("-quit"))
        return 0;

    std::unique_ptr<core::TAppDataUtilityScope> appData;
    try {
        appData = std::make_unique<core::TAppDataUtilityScope>();
    } catch (const std::exception &e) {
        // Nothing can be shown or logged without the data folder.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    // The life cycle's questions and file dialogs are the editor's own windows.
    core::TFileOpenUtilityDialogs prompts;
    core::FileOpenUtilityPrompts = &prompts;

    // Databases flush on the interface's timers and ask for passwords in its dialog.
    storage::InstallStorageUserInterface();

    // The items' edit dialogs and the Options dialog are the workspace's.
    workspace::RegisterWorkspaceDialogs();
    // The play items' edit dialogs and the play list's schedule and related-play dialogs.
    editors::RegisterPlayItemEditors();

    // The main window's closing, not the last window's, ends the loop: the
    // hidden settings windows and open dialogs do not count.
    application.setQuitOnLastWindowClosed(false);

    auto loader = std::make_unique<TDorunEditorAppLoader>();
    core::AppLoader = loader.get();
    const bool loaded = loader->Load();
    if (loaded) {
        core::LogManager->WriteLog("DorunEditor started");
        workspace::TMainForm *form = loader->MainForm();
        QObject::connect(&instance, &platform::TSingleInstance::MessageReceived, form,
                         &workspace::TMainForm::ReceiveInstanceMessage);
        QObject::connect(form, &workspace::TMainForm::Closed, &application, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        // What second starts handed over while the loader ran, in order.
        instance.Deliver();
        application.exec();
    }
    core::AppLoader = nullptr;
    loader.reset();
    core::FileOpenUtilityPrompts = nullptr;
    return loaded ? 0 : 1;
}
