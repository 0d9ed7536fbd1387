/*
 * Keeps one callable per kind of edit dialog in a single store shared by the whole process. Set
 * methods fill a slot, replacing what was there, and Execute methods fetch it through
 * RequireDialog, call it and pass its answer back unchanged.
 */
#include "model/item_edit_dialogs.h"

#include "model/registered_dialog.h"

#include <array>

namespace model {

namespace {

struct Dialogs {
    TItemEditDialogs::RegionDialog region;
    TItemEditDialogs::ScriptDialog script;
    TItemEditDialogs::ProgramDialog program;
    std::array<TItemEditDialogs::SpotDialog, 3> spots;
};

// Created on first use, so registration does not depend on the order in which static objects are
// initialised.
Dialogs &Registered()
{
    static Dialogs dialogs;
    return dialogs;
}

// Kinds start at 1 and array slots at 0: VideoFile gives 0, ImageFile gives 2. A value outside the
// enum makes at() throw std::out_of_range in both callers.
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
    return RequireDialog(Registered().region, "region")(owner, region);
}

bool TItemEditDialogs::ExecuteScriptEditForm(QObject *owner, TScriptItem *script)
{
    return RequireDialog(Registered().script, "schedule")(owner, script);
}

bool TItemEditDialogs::ExecuteProgramEditForm(QObject *owner, TProgramItem *program)
{
    return RequireDialog(Registered().program, "program")(owner, program);
}

bool TItemEditDialogs::ExecuteSpotEditForm(SpotDialogKind kind, TSpotItem *spot)
{
    return RequireDialog(Registered().spots.at(SpotSlot(kind)), "spot")(spot);
}

}  // namespace model
