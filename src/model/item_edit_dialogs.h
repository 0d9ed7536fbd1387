// The dialogs that the region, schedule, program and spot items open from
// their Edit operations. They belong to the editor's workspace, which
// registers them at start-up; the model itself has no windows. Calling an
// item's Edit before its dialog is registered raises EEditorMissing.
//
// Each dialog edits the item it is given and returns true when it was
// confirmed. Interface thread only.
#pragma once

#include <QObject>
#include <functional>

namespace model {

class TRegionItem;
class TScriptItem;
class TProgramItem;
class TSpotItem;

class TItemEditDialogs {
public:
    using RegionDialog = std::function<bool(QObject *owner, TRegionItem *region)>;
    using ScriptDialog = std::function<bool(QObject *owner, TScriptItem *script)>;
    using ProgramDialog = std::function<bool(QObject *owner, TProgramItem *program)>;
    // The spot dialogs have no owner.
    using SpotDialog = std::function<bool(TSpotItem *spot)>;

    // The spot kinds with a dialog: 1 video file, 2 Flash file, 3 picture file.
    enum class SpotDialogKind { VideoFile = 1, FlashFile = 2, ImageFile = 3 };

    static void SetRegionEditForm(RegionDialog dialog);
    static void SetScriptEditForm(ScriptDialog dialog);
    static void SetProgramEditForm(ProgramDialog dialog);
    static void SetSpotEditForm(SpotDialogKind kind, SpotDialog dialog);

    static bool ExecuteRegionEditForm(QObject *owner, TRegionItem *region);
    static bool ExecuteScriptEditForm(QObject *owner, TScriptItem *script);
    static bool ExecuteProgramEditForm(QObject *owner, TProgramItem *program);
    static bool ExecuteSpotEditForm(SpotDialogKind kind, TSpotItem *spot);
};

}  // namespace model
