#include "model/item_edit_dialogs.h"

#include "model/model_errors.h"

#include <array>

namespace model {

namespace {

struct Dialogs {
    TItemEditDialogs::RegionDialog region;
    TItemEditDialogs::ScriptDialog script;
    TItemEditDialogs::ProgramDialog program;
    std::array<TItemEditDialogs::SpotDialog, 3> spots;
};

Dialogs &Registered()
{
    static Dialogs dialogs;
    return dialogs;
}

template <class Dialog>
const Dialog &Require(const Dialog &dialog, const char *name)
{
    if (!dialog)
        throw EEditorMissing(QStringLiteral("The %1 dialog is not available.").arg(QLatin1String(name)));
    return dialog;
}

int SpotSlot(TItemEditDialogs::SpotDialogKind kind)
{
    return static_cast<int>(kind) - 1;
}

}  // namespace

void TItemEditDialogs::SetRegionEditForm(RegionDialog dialog) { Registered().region = std::move(dialog); }
void TItemEditDialogs::SetScriptEditForm(ScriptDialog dialog) { Registered().script = std::move(dialog); }
void TItemEditDialogs::SetProgramEditForm(ProgramDialog dialog) { Registered().program = std::move(dialog); }

void TItemEditDialogs::SetSpotEditForm(SpotDialogKind kind, SpotDialog dialog)
{
    Registered().spots.at(SpotSlot(kind)) = std::move(dialog);
}

bool TItemEditDialogs::ExecuteRegionEditForm(QObject *owner, TRegionItem *region)
{
    return Require(Registered().region, "region")(owner, region);
}

bool TItemEditDialogs::ExecuteScriptEditForm(QObject *owner, TScriptItem *script)
{
    return Require(Registered().script, "schedule")(owner, script);
}

bool TItemEditDialogs::ExecuteProgramEditForm(QObject *owner, TProgramItem *program)
{
    return Require(Registered().program, "program")(owner, program);
}

bool TItemEditDialogs::ExecuteSpotEditForm(SpotDialogKind kind, TSpotItem *spot)
{
    return Require(Registered().spots.at(SpotSlot(kind)), "spot")(spot);
}

}  // namespace model
