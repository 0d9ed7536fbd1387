// The editor's entry: the data folder first, then the application loader,
// which builds the managers. The main window does not exist yet, so the
// editor ends once the loader has created its managers and logged the start.
#include <cstdio>

#include "core/app_data_utility.h"
#include "core/log_manager.h"
#include "core/ui/file_open_utility_dialogs.h"
#include "core/ui/dorun_application.h"
#include "dorun_editor_app_loader.h"
#include "editors/play_item_editors.h"
#include "platform/file_size_signal.h"
#include "preview/web_engine_environment.h"
#include "storage/ui/storage_user_interface.h"
#include "workspace/workspace_dialogs.h"

int main(int argc, char **argv)
{
    platform::IgnoreFileSizeSignal();
    // Web previews start Chromium, whose settings are read once, at its start.
    preview::PrepareWebEngineEnvironment();
    core::TDorunApplication application(argc, argv);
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

    auto loader = std::make_unique<TDorunEditorAppLoader>();
    core::AppLoader = loader.get();
    const bool loaded = loader->Load();
    if (loaded)
        core::LogManager->WriteLog("DorunEditor started");
    core::AppLoader = nullptr;
    loader.reset();
    core::FileOpenUtilityPrompts = nullptr;
    return loaded ? 0 : 1;
}
