// Event slots of the project items. A slot holds at most one bound listener
// (an object and its method, or any callable); assigning a slot replaces what
// was there, and firing an empty slot does nothing. Items fire their slots
// synchronously on the interface thread; a listener may reassign the slot it
// is being called through. The project tree holds the first slots and the
// parents the OnModified chain; every other view follows the items through
// TProjectNotifier, which holds the remaining slots for all of them.
#pragma once

#include <functional>
#include <utility>

namespace model {

class TItem;
class TWindowItem;
class TSpotItem;

template <typename... Args>
class TEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Assign(Handler handler) { handler_ = std::move(handler); }

    template <class Listener>
    void Bind(Listener *listener, void (Listener::*method)(Args...))
    {
        handler_ = [listener, method](Args... args) { (listener->*method)(args...); };
    }

    void Clear() { handler_ = nullptr; }
    bool Assigned() const { return static_cast<bool>(handler_); }

    void operator()(Args... args) const
    {
        if (!handler_)
            return;
        // A copy, so that a listener that reassigns this slot keeps running.
        Handler call = handler_;
        call(args...);
    }

private:
    Handler handler_;
};

// Sender.
using TNotifyEvent = TEvent<TItem *>;
// Sender, Item: both the firing item.
using TItemNotifyEvent = TEvent<TItem *, TItem *>;
// Sender, Item (the parent), Index of the child.
using TItemIndexEvent = TEvent<TItem *, TItem *, int>;
// Sender, Item (the parent), CurIndex, NewIndex.
using TItemMoveEvent = TEvent<TItem *, TItem *, int, int>;
// Sender, the window, the spot that was added.
using TSpotAddedEvent = TEvent<TItem *, TWindowItem *, TSpotItem *>;

}  // namespace model
