// The project tree's commands over the model: create, edit, delete and move
// regions, schedules, programs and windows, and cut, copy and paste them.
// No widgets: the tree hands each command its selection (TProjectSelection)
// and shows what the model's events then report.
//
// Each command needs certain items of the selection and does nothing, giving
// null or false, when one is missing; otherwise it returns what it created
// or edited (null when a dialog was cancelled) or whether it did something.
// The dialogs are the model's item dialogs, with the owner given at creation.
// New items take their captions from the translator (keys "NewRegion",
// "Content", "NewProgram"). Exceptions of the model and the clipboard pass on
// to the caller. Interface thread only.
#pragma once

#include "platform/translator.h"

class QObject;

namespace model {
class TItem;
class TRegionItem;
class TContentItem;
class TScriptItem;
class TProgramItem;
class TWindowItem;
}  // namespace model

namespace workspace {

// What is selected in the project tree: the selected node's own item and the
// items of the first node of each class from it up (null where none).
struct TProjectSelection {
    model::TItem *Item = nullptr;
    model::TRegionItem *Region = nullptr;
    model::TContentItem *Content = nullptr;
    model::TScriptItem *Script = nullptr;
    model::TProgramItem *Program = nullptr;
    model::TWindowItem *Window = nullptr;
};

class TProjectCommands {
public:
    TProjectCommands(QObject *owner, const platform::TTranslator &texts);

    // A child region named by key "NewRegion" with the code "00"; a confirmed
    // one's content is captioned by key "Content".
    model::TRegionItem *NewRegion(const TProjectSelection &selection) const;
    bool ModifyRegion(const TProjectSelection &selection) const;
    // The root region is never deleted.
    bool DeleteRegion(const TProjectSelection &selection) const;

    // Needs a region and a content. A confirmed schedule gets the program of
    // key "NewProgram" with one window over the region's effective screen.
    model::TScriptItem *NewSchedule(const TProjectSelection &selection) const;
    bool ModifySchedule(const TProjectSelection &selection) const;
    bool DeleteSchedule(const TProjectSelection &selection) const;
    // By `step` places (-1 or 1), when that place exists.
    bool MoveSchedule(const TProjectSelection &selection, int step) const;

    // Needs a region and a schedule. A confirmed program gets one window over
    // the region's effective screen.
    model::TProgramItem *NewProgram(const TProjectSelection &selection) const;
    bool ModifyProgram(const TProjectSelection &selection) const;
    bool DeleteProgram(const TProjectSelection &selection) const;
    bool MoveProgram(const TProjectSelection &selection, int step) const;

    // Needs a region and a program: (0, 0, 100, 100) when the program has
    // windows, else the region's whole effective screen. (The window editor
    // cuts its square to the screen; the tree does not.)
    model::TWindowItem *NewWindow(const TProjectSelection &selection) const;
    bool DeleteWindow(const TProjectSelection &selection) const;
    bool MoveWindow(const TProjectSelection &selection, int step) const;

    // Moves the schedule, program or window that is the selection's own item.
    bool MoveSelected(const TProjectSelection &selection, int step) const;

    // Needs a content. Copies (and with `cut` deletes) the deepest of the
    // window, program and schedule, or else all schedules of the content
    // (cut: deleted from the last to the first).
    bool CopySelection(const TProjectSelection &selection, bool cut) const;
    // By what the clipboard holds: schedules into the content, programs into
    // the schedule, windows into the program, play items into the window.
    bool PasteSelection(const TProjectSelection &selection) const;
    // Whether PasteSelection would paste.
    bool CanPaste(const TProjectSelection &selection) const;

private:
    QString Text(const char *key, const char *englishDefault) const;

    QObject *owner_;
    platform::TTranslator texts_;
};

}  // namespace workspace
