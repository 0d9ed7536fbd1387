// A parent item's list of children that tells the parent's views of every
// change: the added slots get the new child's index, the deleted slots the
// index the child had (the child still exists while they run), the moved
// slots both indexes, each set in the order given. Every child put in is
// hooked (the parent's handlers on its events) by the parent's hook; firing
// Modified afterwards stays the parent's business.
#pragma once

#include "model/item.h"
#include "model/item_event.h"
#include "model/owned_list.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace model {

template <class T>
class TChildList : public TOwnedList<T> {
public:
    using THook = std::function<void(T *)>;

    struct TSlots {
        std::vector<TItemIndexEvent *> Added;
        std::vector<TItemIndexEvent *> Deleted;
        std::vector<TItemMoveEvent *> Moved;
    };

    TChildList(TItem *parent, TSlots events, THook hook)
        : parent_(parent)
        , slots_(std::move(events))
        , hook_(std::move(hook))
    {
    }

    // Hooks the child, inserts it at `index` (a negative index appends) and
    // fires the added slots; returns the child.
    T *AddChild(std::unique_ptr<T> child, int index = -1)
    {
        T *added = child.get();
        hook_(added);
        if (index < 0)
            index = this->Append(std::move(child));
        else
            this->Insert(index, std::move(child));
        FireAdded(index);
        return added;
    }

    // Takes the child out, fires the deleted slots, then frees it.
    void DeleteChild(int index)
    {
        std::unique_ptr<T> child = this->Take(index);
        FireDeleted(index);
    }

    void MoveChild(int curIndex, int newIndex)
    {
        this->Move(curIndex, newIndex);
        AnnounceMoved(curIndex, newIndex);
    }

    // Fires the moved slots, for a parent that updates its own state between
    // the list move and the events.
    void AnnounceMoved(int curIndex, int newIndex)
    {
        for (TItemMoveEvent *slot : slots_.Moved)
            (*slot)(parent_, parent_, curIndex, newIndex);
    }

    // Appends a child read from the project rows: hooked, no events.
    void AppendLoaded(std::unique_ptr<T> child)
    {
        hook_(child.get());
        this->Append(std::move(child));
    }

    // Appends and announces the child before `read` fills it, and hooks it
    // after, so that what it fires while being read stays its own. A child
    // that fails to read is taken out and announced as deleted; the error
    // passes on.
    template <class Read>
    void AppendRead(std::unique_ptr<T> child, Read read)
    {
        T *added = child.get();
        const int index = this->Append(std::move(child));
        FireAdded(index);
        try {
            read(*added);
        } catch (...) {
            DeleteChild(index);
            throw;
        }
        hook_(added);
    }

private:
    void FireAdded(int index)
    {
        for (TItemIndexEvent *slot : slots_.Added)
            (*slot)(parent_, parent_, index);
    }

    void FireDeleted(int index)
    {
        for (TItemIndexEvent *slot : slots_.Deleted)
            (*slot)(parent_, parent_, index);
    }

    TItem *parent_;
    TSlots slots_;
    THook hook_;
};

}  // namespace model
