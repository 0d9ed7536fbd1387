// Hands the workspace's dialogs to the layers below that open them without
// knowing widgets: the region, schedule, program and spot dialogs behind the
// items' Edit operations (model::TItemEditDialogs) and the Options dialog
// behind TConfigManager::ShowOptionsDialog. The editor calls it once at
// start, before any item is edited; calling it again changes nothing.
#pragma once

#include <functional>

namespace workspace {

void RegisterWorkspaceDialogs();

// The Options dialog behind TConfigManager::ShowOptionsDialog, its
// "Set the Verification code for player" running showPlayControlSettings
// (disabled while that is empty, as RegisterWorkspaceDialogs leaves it). The
// program gives it the play-control settings window's show once that window
// exists, and takes it back before the window goes.
void RegisterOptionsDialog(std::function<void()> showPlayControlSettings);

}  // namespace workspace
