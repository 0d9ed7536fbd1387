// The one signal that every view of a project follows. An item's event slot
// holds a single listener, so two views that each filled a slot would unhook
// one another; instead the notifier fills the slots that belong to views and
// emits every call as Changed, which any number of views connect to.
//
// The first slots stay with the project tree (OnChange, OnChildAdded,
// OnScriptAdded, OnProgramAdded, OnWindowAdded ...) and OnModified with the
// parents and the project database object. The notifier fills, of each item
// it follows:
//   region     OnChange2
//   content    OnScriptAdded2, OnScriptDeleted2, OnScriptMoved2
//   schedule   OnChange2
//   program    OnChange2, OnWindowAdded2, OnWindowDeleted2, OnWindowMoved2
//   window     OnChange2, OnPlayAdded2, OnPlayDeleted2, OnPlayMoved,
//              OnSpotAdded, OnSpotChanged, OnSpotDeleted
//   play item  OnChange2
// so a change reaches the views after the tree where the tree hears of it
// first, and a new window reaches them before the tree.
//
// Following a content, program or window also follows its schedules,
// windows or play items, and each one its added events announce later,
// before the event goes out. Regions and programs are announced to the tree
// only, so a view follows each item it shows; following an item again
// changes nothing. Items stay hooked until they are freed: the notifier
// must outlive every item it follows (the project database object owns the
// project's notifier, made before its items and freed after them).
//
// Views connect to Changed, keep to the events whose Source they show and
// disconnect when they go. Changed is emitted at once, to the views in the
// order they connected; an exception of a view passes out to the code that
// changed the model. Interface thread only.
#pragma once

#include "model/change_event.h"
#include "model/item_event.h"

#include <QObject>

namespace model {

class TContentItem;
class TPlayItem;
class TProgramItem;
class TRegionItem;
class TScriptItem;
class TWindowItem;

class TProjectNotifier : public QObject {
    Q_OBJECT
public:
    explicit TProjectNotifier(QObject *parent = nullptr);

    void Follow(TRegionItem &region);
    void Follow(TContentItem &content);
    void Follow(TScriptItem &script);
    void Follow(TProgramItem &program);
    void Follow(TWindowItem &window);
    void Follow(TPlayItem &play);

signals:
    void Changed(const model::TChangeEvent &change);

private:
    void HookChange(TItem &source, TItemNotifyEvent &slot);
    // The child events of `source`; `follow(index)` follows the child that
    // an added event names.
    template <class FollowChild>
    void HookChildren(TItem &source, TItemIndexEvent &added, TItemIndexEvent &deleted, TItemMoveEvent &moved,
                      FollowChild follow);
    void HookSpots(TWindowItem &window);
};

}  // namespace model
