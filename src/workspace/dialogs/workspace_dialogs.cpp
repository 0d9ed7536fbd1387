/*
 * Connects the edit and options hooks of the lower layers with the dialogs that serve them. Each
 * hook gets a small lambda that runs one dialog and returns its result, so the lower layers need
 * no widget headers.
 */
#include "workspace/dialogs/workspace_dialogs.h"

#include "core/config_manager.h"
#include "core/ui/custom_edit_form.h"
#include "model/item_edit_dialogs.h"
#include "workspace/dialogs/options_form.h"
#include "workspace/dialogs/program_edit_form.h"
#include "workspace/dialogs/region_edit_form.h"
#include "workspace/dialogs/script_edit_form.h"
#include "workspace/dialogs/spot_flash_file_edit_form.h"
#include "workspace/dialogs/spot_image_file_edit_form.h"
#include "workspace/dialogs/spot_video_file_edit_form.h"

namespace workspace {

void RegisterWorkspaceDialogs()
{
    using model::TItemEditDialogs;
    // The hook passes a plain QObject as owner, because its layer knows no widgets; OwnerWidget
    // turns it into what the dialog needs.
    TItemEditDialogs::SetRegionEditForm([](QObject *owner, model::TRegionItem *region) {
        return ExecuteRegionEditForm(core::TCustomEditForm::OwnerWidget(owner), region);
    });
    TItemEditDialogs::SetScriptEditForm([](QObject *owner, model::TScriptItem *script) {
        return ExecuteScriptEditForm(core::TCustomEditForm::OwnerWidget(owner), script);
    });
    TItemEditDialogs::SetProgramEditForm([](QObject *owner, model::TProgramItem *program) {
        return ExecuteProgramEditForm(core::TCustomEditForm::OwnerWidget(owner), program);
    });
    using Kind = TItemEditDialogs::SpotDialogKind;
    // The spot hooks carry no owner, so these dialogs open without a parent.
    TItemEditDialogs::SetSpotEditForm(Kind::VideoFile,
                                      [](model::TSpotItem *spot) { return ExecuteSpotVideoFileEditForm(nullptr, spot); });
    TItemEditDialogs::SetSpotEditForm(Kind::FlashFile,
                                      [](model::TSpotItem *spot) { return ExecuteSpotFlashFileEditForm(nullptr, spot); });
    TItemEditDialogs::SetSpotEditForm(Kind::ImageFile,
                                      [](model::TSpotItem *spot) { return ExecuteSpotImageFileEditForm(nullptr, spot); });
    // Starts with an empty function. The program's later call with the real one must come after
    // this, or the command would be empty again.
    RegisterOptionsDialog({});
}

void RegisterOptionsDialog(std::function<void()> showPlayControlSettings)
{
    // The runner keeps the function, so what it captures must stay alive until
    // RegisterOptionsDialog is called with another one.
    core::TConfigManager::SetOptionsDialogRunner(
        [showPlayControlSettings = std::move(showPlayControlSettings)](QObject *owner, int pageIndex,
                                                                       core::TConfigManager &settings) {
            return RunOptionsForm(core::TCustomEditForm::OwnerWidget(owner), pageIndex, settings,
                                  showPlayControlSettings);
        });
}

}  // namespace workspace
