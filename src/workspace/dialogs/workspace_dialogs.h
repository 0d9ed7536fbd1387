// Hands the workspace's dialogs to the layers below that open them without
// knowing widgets: the region, schedule, program and spot dialogs behind the
// items' Edit operations (model::TItemEditDialogs) and the Options dialog
// behind TConfigManager::ShowOptionsDialog. The editor calls it once at
// start, before any item is edited; calling it again changes nothing.
#pragma once

namespace workspace {

void RegisterWorkspaceDialogs();

}  // namespace workspace
