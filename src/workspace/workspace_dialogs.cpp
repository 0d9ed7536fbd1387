/*
 * Plugs the workspace's region, script and program edit forms into the model's TItemEditDialogs as
 * functions. OwnerWidget turns the plain QObject owner into the owner argument the forms take. The
 * lambdas capture nothing, so they depend on no object's lifetime.
 */
#include "workspace/workspace_dialogs.h"

#include "model/item_edit_dialogs.h"
#include "workspace/custom_edit_form.h"
#include "workspace/program_edit_form.h"
#include "workspace/region_edit_form.h"
#include "workspace/script_edit_form.h"

namespace workspace {

void RegisterWorkspaceDialogs()
{
    using model::TItemEditDialogs;
    TItemEditDialogs::SetRegionEditForm([](QObject *owner, model::TRegionItem *region) {
        return ExecuteRegionEditForm(TCustomEditForm::OwnerWidget(owner), region);
    });
    TItemEditDialogs::SetScriptEditForm([](QObject *owner, model::TScriptItem *script) {
        return ExecuteScriptEditForm(TCustomEditForm::OwnerWidget(owner), script);
    });
    TItemEditDialogs::SetProgramEditForm([](QObject *owner, model::TProgramItem *program) {
        return ExecuteProgramEditForm(TCustomEditForm::OwnerWidget(owner), program);
    });
}

}  // namespace workspace
