/*
 * Carries out the project tree's commands by calling the model items named in the selection.
 * Creating goes through the parent item's dialog and then fills the result with a default child,
 * deleting and moving look up the item's index in its parent, and the clipboard commands choose
 * their branch by the deepest selected item or by the kind held. The object keeps no state between
 * calls beyond the dialog owner and the texts, so the selection must be current at every call.
 */
#include "workspace/commands/project_commands.h"

#include "model/clipboard_controller.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"

#include <functional>
#include <vector>

namespace workspace {

using model::TContentItem;
using model::TProgramItem;
using model::TRegionItem;
using model::TScriptItem;
using model::TWindowItem;

namespace {

// Moves a child from `index` one `step`, when the place exists.
bool MoveBy(int index, int count, int step, const std::function<void(int, int)> &move)
{
    // A negative index needs its own test: -1 with step 1 gives target 0, which would pass the
    // other two. In a list of three, index 1 with step 1 moves to 2, while index 2 with step 1
    // gives 3 and is refused.
    const int target = index + step;
    if (index < 0 || target < 0 || target >= count)
        return false;
    move(index, target);
    return true;
}

// The rectangle of a window over the region's whole effective screen.
model::TWindowRect ScreenRect(const TRegionItem &region)
{
    // With the origin at 0, the right and bottom edges equal the screen's width and height.
    model::TRegionScreenProperty screen;
    region.GetScreenProperty(screen);
    return model::TWindowRect{0, 0, screen.ScreenWidth, screen.ScreenHeight};
}

}  // namespace

// Only the pointer to the owner is kept, so the owner must stay alive for as long as commands may
// open dialogs. The translator is held by value.
TProjectCommands::TProjectCommands(QObject *owner, const platform::TTranslator &texts) : owner_(owner), texts_(texts)
{
}

QString TProjectCommands::Text(const char *key, const char *englishDefault) const
{
    // Key and default are read as Latin-1, so other characters do not belong in these literals.
    return texts_.Lookup(QLatin1String(key), QLatin1String(englishDefault));
}

// --- Regions ------------------------------------------------------------------

TRegionItem *TProjectCommands::NewRegion(const TProjectSelection &selection) const
{
    TRegionItem *region = selection.Region;
    if (!region)
        return nullptr;
    // The new region goes below the selected one, not beside it.
    TRegionItem *child = region->AddChildWithDialog(owner_, Text("NewRegion", "New Region"), QStringLiteral("00"));
    if (child)
        child->Content()->SetCaption(Text("Content", "Content"));
    return child;
}

bool TProjectCommands::ModifyRegion(const TProjectSelection &selection) const
{
    return selection.Region && selection.Region->Edit(owner_);
}

bool TProjectCommands::DeleteRegion(const TProjectSelection &selection) const
{
    TRegionItem *region = selection.Region;
    // Deletion goes through the parent's child list, so a region without a parent cannot be
    // deleted here.
    if (!region || !region->Parent())
        return false;
    return region->Parent()->DeleteChild(region->Parent()->IndexOfChild(region));
}

// --- Schedules ----------------------------------------------------------------

TScriptItem *TProjectCommands::NewSchedule(const TProjectSelection &selection) const
{
    // The content receives the schedule; the region serves only to size the first window.
    if (!selection.Region || !selection.Content)
        return nullptr;
    TScriptItem *script = selection.Content->AddScriptWithDialog(owner_);
    if (!script)
        return nullptr;
    // Program and window are added without a dialog, and only once the schedule is confirmed, so a
    // cancelled dialog leaves nothing to undo.
    script->AddNewProgram(Text("NewProgram", "New Program"))
        ->AddNewWindow(ScreenRect(*selection.Region), TWindowItem::kAllKinds);
    return script;
}

bool TProjectCommands::ModifySchedule(const TProjectSelection &selection) const
{
    return selection.Script && selection.Script->Edit(owner_);
}

bool TProjectCommands::DeleteSchedule(const TProjectSelection &selection) const
{
    TScriptItem *script = selection.Script;
    TContentItem *content = selection.Content;
    return script && content && content->DeleteScript(content->IndexOfScript(script));
}

bool TProjectCommands::MoveSchedule(const TProjectSelection &selection, int step) const
{
    TScriptItem *script = selection.Script;
    TContentItem *content = selection.Content;
    // MoveBy calls the lambda at once, before this method returns, so the captured pointer is not
    // kept.
    return script && content &&
           MoveBy(content->IndexOfScript(script), content->GetScriptCount(), step,
                  [content](int from, int to) { content->MoveScript(from, to); });
}

// --- Programs -----------------------------------------------------------------

TProgramItem *TProjectCommands::NewProgram(const TProjectSelection &selection) const
{
    if (!selection.Region || !selection.Script)
        return nullptr;
    TProgramItem *program = selection.Script->AddProgramWithDialog(owner_, Text("NewProgram", "New Program"));
    if (!program)
        return nullptr;
    // Uses the same full-screen rectangle as the first window of a new schedule.
    program->AddNewWindow(ScreenRect(*selection.Region), TWindowItem::kAllKinds);
    return program;
}

bool TProjectCommands::ModifyProgram(const TProjectSelection &selection) const
{
    return selection.Program && selection.Program->Edit(owner_);
}

bool TProjectCommands::DeleteProgram(const TProjectSelection &selection) const
{
    TProgramItem *program = selection.Program;
    TScriptItem *script = selection.Script;
    return program && script && script->DeleteProgram(script->IndexOfProgram(program));
}

bool TProjectCommands::MoveProgram(const TProjectSelection &selection, int step) const
{
    TProgramItem *program = selection.Program;
    TScriptItem *script = selection.Script;
    return program && script &&
           MoveBy(script->IndexOfProgram(program), script->GetProgramCount(), step,
                  [script](int from, int to) { script->MoveProgram(from, to); });
}

// --- Windows ------------------------------------------------------------------

TWindowItem *TProjectCommands::NewWindow(const TProjectSelection &selection) const
{
    TProgramItem *program = selection.Program;
    if (!selection.Region || !program)
        return nullptr;
    // The count is read before the window is added, so 0 means this will be the program's first
    // window.
    const model::TWindowRect rect =
        program->GetWindowCount() > 0 ? model::TWindowRect{0, 0, 100, 100} : ScreenRect(*selection.Region);
    return program->AddNewWindow(rect, TWindowItem::kAllKinds);
}

bool TProjectCommands::DeleteWindow(const TProjectSelection &selection) const
{
    TWindowItem *window = selection.Window;
    TProgramItem *program = selection.Program;
    return window && program && program->DeleteWindow(program->IndexOfWindow(window));
}

bool TProjectCommands::MoveWindow(const TProjectSelection &selection, int step) const
{
    TWindowItem *window = selection.Window;
    TProgramItem *program = selection.Program;
    return window && program &&
           MoveBy(program->IndexOfWindow(window), program->GetWindowCount(), step,
                  [program](int from, int to) { program->MoveWindow(from, to); });
}

bool TProjectCommands::MoveSelected(const TProjectSelection &selection, int step) const
{
    // The item's own class decides, not the Script, Program and Window fields: with a window
    // selected, the fields of its program and schedule are set as well. A region or content as the
    // item matches none of the casts and gives false.
    if (dynamic_cast<TScriptItem *>(selection.Item))
        return MoveSchedule(selection, step);
    if (dynamic_cast<TProgramItem *>(selection.Item))
        return MoveProgram(selection, step);
    if (dynamic_cast<TWindowItem *>(selection.Item))
        return MoveWindow(selection, step);
    return false;
}

// --- Clipboard ----------------------------------------------------------------

bool TProjectCommands::CopySelection(const TProjectSelection &selection, bool cut) const
{
    TContentItem *content = selection.Content;
    if (!content)
        return false;
    using model::TClipboardController;
    // The order matters, because a selected window normally comes with its program and schedule
    // also set; testing the schedule first would copy far too much. In each branch the copy
    // precedes the deletion, so an exception while copying leaves the items in place.
    if (TWindowItem *window = selection.Window) {
        TClipboardController::CopyWindow(*window);
        if (cut)
            DeleteWindow(selection);
    } else if (TProgramItem *program = selection.Program) {
        TClipboardController::CopyProgram(*program);
        if (cut)
            DeleteProgram(selection);
    } else if (TScriptItem *script = selection.Script) {
        TClipboardController::CopyScript(*script);
        if (cut)
            DeleteSchedule(selection);
    } else {
        // The list only borrows the schedules, so it must reach the clipboard before the cut below
        // deletes them.
        std::vector<const TScriptItem *> scripts;
        for (int i = 0; i < content->GetScriptCount(); ++i)
            scripts.push_back(content->GetScript(i));
        TClipboardController::CopyScripts(scripts);
        // Going backwards keeps the remaining indices valid: three schedules are deleted as 2, 1,
        // 0. Going forwards, deleting 0 would shift the second schedule to 0 and the loop would
        // step over it.
        if (cut)
            for (int i = content->GetScriptCount() - 1; i >= 0; --i)
                content->DeleteScript(i);
    }
    return true;
}

bool TProjectCommands::PasteSelection(const TProjectSelection &selection) const
{
    using model::TClipboardController;
    using Kind = model::TClipboardKind;
    // Each kind goes into the container one level above it, which may be an ancestor of the
    // selected node: a copied program can be pasted while a window is selected, and lands in that
    // window's schedule. Without the needed container nothing is pasted.
    switch (TClipboardController::GetClipboardKind()) {
    case Kind::Script:
        if (selection.Content) {
            TClipboardController::PasteScripts(*selection.Content);
            return true;
        }
        break;
    case Kind::Program:
        if (selection.Script) {
            TClipboardController::PastePrograms(*selection.Script);
            return true;
        }
        break;
    case Kind::Window:
        if (selection.Program) {
            TClipboardController::PasteWindows(*selection.Program);
            return true;
        }
        break;
    case Kind::Play:
        if (selection.Window) {
            TClipboardController::PastePlays(*selection.Window);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

bool TProjectCommands::CanPaste(const TProjectSelection &selection) const
{
    using Kind = model::TClipboardKind;
    const Kind kind = model::TClipboardController::GetClipboardKind();
    // These pairs of kind and container mirror the switch in PasteSelection; a change to one needs
    // the same change in the other.
    return (kind == Kind::Script && selection.Content) || (kind == Kind::Program && selection.Script) ||
           (kind == Kind::Window && selection.Program) || (kind == Kind::Play && selection.Window);
}

}  // namespace workspace
