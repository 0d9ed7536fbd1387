/*
 * Checks that an event slot does nothing while empty, calls only the listener assigned last, and
 * can be reassigned from inside its own call.
 */
#include "model/item_event.h"

#include <gtest/gtest.h>

namespace {

using model::TEvent;

struct Listener {
    int calls = 0;
    int last = 0;
    void Handle(int value)
    {
        ++calls;
        last = value;
    }
};

TEST(ItemEvent, FiringAnEmptySlotDoesNothing)
{
    TEvent<int> slot;
    EXPECT_FALSE(slot.Assigned());
    slot(5);
}

TEST(ItemEvent, AssigningReplacesTheBoundListener)
{
    Listener first;
    Listener second;
    TEvent<int> slot;
    slot.Bind(&first, &Listener::Handle);
    slot.Bind(&second, &Listener::Handle);
    slot(7);
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.last, 7);
    slot.Clear();
    slot(8);
    EXPECT_EQ(second.calls, 1);
}

TEST(ItemEvent, ListenerMayReassignItsOwnSlotWhileCalled)
{
    TEvent<int> slot;
    int seen = 0;
    slot.Assign([&](int value) {
        // This replaces the callable while it is still running. The running body must still
        // finish, so seen is 3 after the first call and -1 after the second.
        slot.Assign([&](int) { seen = -1; });
        seen = value;
    });
    slot(3);
    EXPECT_EQ(seen, 3);
    slot(4);
    EXPECT_EQ(seen, -1);
}

}  // namespace
