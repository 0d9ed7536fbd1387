// Event plumbing of the items that two views watch for changes (regions,
// schedules, programs, windows, play items): Changed fires OnChange, then
// OnChange2 (Sender and Item: the item); Modified fires OnModified (Sender:
// the item). Store is the setter rule: an equal value does nothing, else the
// value is stored, then Changed and Modified fire. HookModified and
// HookChange let a child's events climb as this item's Modified or Changed.
//
// `Self` is the item class. A kind with a further change slot declares its
// own Changed (firing this one's first); Store calls the kind's. There are no
// virtual operations.
#pragma once

#include "model/item.h"
#include "model/item_event.h"

namespace model {

template <class Self>
class TNotifyingItem : public TItem {
public:
    void Changed()
    {
        OnChange(this, this);
        OnChange2(this, this);
    }
    void Modified() { OnModified(this); }

    TItemNotifyEvent OnChange;
    TItemNotifyEvent OnChange2;
    TNotifyEvent OnModified;

protected:
    TNotifyingItem() = default;

    template <class T>
    void Store(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        self().Changed();
        self().Modified();
    }

    // The setter rule for a value no view shows: only Modified fires.
    template <class T>
    void StoreModifiedOnly(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        self().Modified();
    }

    void HookModified(TNotifyEvent &childSlot) { childSlot.Bind(this, &TNotifyingItem::ChildModified); }
    void HookChange(TNotifyEvent &childSlot) { childSlot.Bind(this, &TNotifyingItem::ChildChanged); }

private:
    Self &self() { return static_cast<Self &>(*this); }
    void ChildModified(TItem *) { self().Modified(); }
    void ChildChanged(TItem *) { self().Changed(); }
};

}  // namespace model
