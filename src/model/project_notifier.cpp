/*
 * Turns the event slots of project items into one Changed signal by putting a lambda into each
 * slot. The Follow overloads choose the slots and descend from a content to its schedules, and
 * from a program through its windows to their play items; the Hook functions build the lambdas.
 * Children already present are followed by a loop, those announced later by the added lambda.
 */
#include "model/project_notifier.h"

#include "model/content_item.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"

namespace model {

namespace {

using TKind = TChangeEvent::TKind;

// Only an event fired by hand names an index outside the list.
bool InList(int index, int count) { return index >= 0 && index < count; }

}  // namespace

TProjectNotifier::TProjectNotifier(QObject *parent) : QObject(parent) {}

// Source is the item whose slot is filled; Sender and Item pass on what the event itself supplied.
void TProjectNotifier::HookChange(TItem &source, TItemNotifyEvent &slot)
{
    slot.Assign([this, &source](TItem *sender, TItem *item) {
        emit Changed({.Kind = TKind::Changed, .Source = &source, .Sender = sender, .Item = item});
    });
}

// The follow callable is copied into the added lambda, because that lambda runs long after this
// call has returned.
template <class FollowChild>
void TProjectNotifier::HookChildren(TItem &source, TItemIndexEvent &added, TItemIndexEvent &deleted,
                                    TItemMoveEvent &moved, FollowChild follow)
{
    added.Assign([this, &source, follow](TItem *sender, TItem *item, int index) {
        // Hooked before the signal goes out, so a change that a view makes to the new child while
        // handling ChildAdded is reported too.
        follow(index);
        emit Changed({.Kind = TKind::ChildAdded, .Source = &source, .Sender = sender, .Item = item, .Index = index});
    });
    deleted.Assign([this, &source](TItem *sender, TItem *item, int index) {
        emit Changed({.Kind = TKind::ChildDeleted, .Source = &source, .Sender = sender, .Item = item, .Index = index});
    });
    // Index is the old place and NewIndex the new one: moving child 3 to the front gives 3 and 0.
    moved.Assign([this, &source](TItem *sender, TItem *item, int curIndex, int newIndex) {
        emit Changed({.Kind = TKind::ChildMoved,
                      .Source = &source,
                      .Sender = sender,
                      .Item = item,
                      .Index = curIndex,
                      .NewIndex = newIndex});
    });
}

// An added spot travels as a pointer in Spot, without an Index; a changed or deleted one is named
// by Index, without a Spot.
void TProjectNotifier::HookSpots(TWindowItem &window)
{
    window.OnSpotAdded.Assign([this, &window](TItem *sender, TWindowItem *item, TSpotItem *spot) {
        emit Changed({.Kind = TKind::SpotAdded, .Source = &window, .Sender = sender, .Item = item, .Spot = spot});
    });
    window.OnSpotChanged.Assign([this, &window](TItem *sender, TItem *item, int index) {
        emit Changed({.Kind = TKind::SpotChanged, .Source = &window, .Sender = sender, .Item = item, .Index = index});
    });
    window.OnSpotDeleted.Assign([this, &window](TItem *sender, TItem *item, int index) {
        emit Changed({.Kind = TKind::SpotDeleted, .Source = &window, .Sender = sender, .Item = item, .Index = index});
    });
}

void TProjectNotifier::Follow(TRegionItem &region) { HookChange(region, region.OnChange2); }

// Fills no change slot, so a content itself reports only schedules being added, deleted or moved.
void TProjectNotifier::Follow(TContentItem &content)
{
    HookChildren(content, content.OnScriptAdded2, content.OnScriptDeleted2, content.OnScriptMoved2,
                 [this, &content](int index) {
                     if (InList(index, content.GetScriptCount()))
                         Follow(*content.GetScript(index));
                 });
    for (int i = 0; i < content.GetScriptCount(); ++i)
        Follow(*content.GetScript(i));
}

void TProjectNotifier::Follow(TScriptItem &script) { HookChange(script, script.OnChange2); }

void TProjectNotifier::Follow(TProgramItem &program)
{
    HookChange(program, program.OnChange2);
    HookChildren(program, program.OnWindowAdded2, program.OnWindowDeleted2, program.OnWindowMoved2,
                 [this, &program](int index) {
                     if (InList(index, program.GetWindowCount()))
                         Follow(*program.GetWindow(index));
                 });
    // A program with two windows of three play items each gets nine items hooked: itself, two
    // windows and six play items. Windows that LoadFromDataSet brings in later fire no event, so
    // they need another Follow.
    for (int i = 0; i < program.GetWindowCount(); ++i)
        Follow(*program.GetWindow(i));
}

void TProjectNotifier::Follow(TWindowItem &window)
{
    HookChange(window, window.OnChange2);
    HookChildren(window, window.OnPlayAdded2, window.OnPlayDeleted2, window.OnPlayMoved, [this, &window](int index) {
        if (InList(index, window.GetPlayCount()))
            Follow(*window.GetPlay(index));
    });
    HookSpots(window);
    for (int i = 0; i < window.GetPlayCount(); ++i)
        Follow(*window.GetPlay(i));
}

void TProjectNotifier::Follow(TPlayItem &play) { HookChange(play, play.OnChange2); }

}  // namespace model
