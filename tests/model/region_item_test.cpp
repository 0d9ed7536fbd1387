/*
 * Exercises region trees in memory: where a region gets its screen from, how a new screen size
 * clips the windows in its schedules, and which events a change fires. Child regions are added
 * through the dialog path, with a handler standing in for the form. Event tests do their setup
 * first, hook an EventLog to the slots, make a change and compare the exact list of entries, so
 * the order of firing counts too. The region form handler is shared by all tests, and those that
 * set one put null back before they end.
 */
#include "model/region_item.h"

#include "event_log.h"
#include "model/item_edit_dialogs.h"
#include "model/model_errors.h"
#include "tree_builder.h"

#include <gtest/gtest.h>

namespace {

using namespace model;
using modeltest::AddChildRegion;
using modeltest::EventLog;
using modeltest::Events;

// The defaults let two calls with the same size compare equal, so a test names only the values
// that matter to it.
TRegionScreenProperty Screen(int width, int height, std::uint8_t orientation = 0, bool antialiasing = true)
{
    TRegionScreenProperty prop;
    prop.ScreenWidth = width;
    prop.ScreenHeight = height;
    prop.ScreenOrientation = orientation;
    prop.TextAntialiasing = antialiasing;
    return prop;
}

// Reuses the region's first schedule and program and creates them only when absent. Repeated calls
// therefore put their windows side by side in one program, reachable as script 0, program 0.
TWindowItem *AddWindow(TRegionItem *region, const TWindowRect &rect)
{
    TScriptItem *script = region->Content()->GetScriptCount() ? region->Content()->GetScript(0)
                                                              : region->Content()->AddNewScript();
    TProgramItem *program = script->GetProgramCount() ? script->GetProgram(0) : script->AddNewProgram("p");
    return program->AddNewWindow(rect, TWindowItem::kAllKinds);
}

TEST(RegionItem, NewChildTakesItsParentsScreen)
{
    TRegionItem root(nullptr);
    root.SetScreenProperty(Screen(1024, 768, 1, false));
    TRegionItem *child = AddChildRegion(&root, "child", "01");
    EXPECT_TRUE(child->UseParentScreenSettings());
    // The plain getters return the child's own stored values, not the inherited ones. Only
    // GetScreenProperty resolves the screen.
    EXPECT_EQ(child->ScreenWidth(), 0);
    EXPECT_EQ(child->ScreenHeight(), 0);
    EXPECT_EQ(child->ScreenOrientation(), 0);
    EXPECT_TRUE(child->TextAntialiasing());
    TRegionScreenProperty prop;
    // The return value is the region that supplied the screen, and the values themselves go into
    // the argument.
    EXPECT_EQ(child->GetScreenProperty(prop), &root);
    EXPECT_EQ(prop, Screen(1024, 768, 1, false));
    EXPECT_EQ(child->Content()->Region(), child);
    EXPECT_EQ(child->Content()->Caption(), "Content");
}

TEST(RegionItem, ScreenComesFromTheFirstAncestorWithItsOwnSettings)
{
    TRegionItem root(nullptr);
    root.SetScreenProperty(Screen(1920, 1080));
    TRegionItem *middle = AddChildRegion(&root, "m", "");
    // With the flag still on, the search from the leaf would pass this region and end at the root.
    middle->SetUseParentScreenSettings(false);
    middle->SetScreenProperty(Screen(640, 480, 2));
    TRegionItem *leaf = AddChildRegion(middle, "l", "");
    TRegionScreenProperty prop;
    EXPECT_EQ(leaf->GetScreenProperty(prop), middle);
    EXPECT_EQ(prop, Screen(640, 480, 2));
    // The root always uses its own settings, whatever its flag says.
    EXPECT_EQ(root.GetScreenProperty(prop), &root);
    // The argument still held 640 from the call before, so 1920 shows that it was overwritten.
    EXPECT_EQ(prop.ScreenWidth, 1920);
}

TEST(RegionItem, FullCodeConcatenatesTheCodesFromTheRoot)
{
    TRegionItem root(nullptr);
    TRegionItem *child = AddChildRegion(&root, "c", "01");
    TRegionItem *grandchild = AddChildRegion(child, "g", "A");
    // The root has no code set and adds nothing, so the result is "01" followed by "A".
    EXPECT_EQ(grandchild->GetFullRegionCode(), "01A");
}

TEST(RegionItem, NarrowingTheRootClipsWindowsOfChildrenThatUseItsScreen)
{
    TRegionItem root(nullptr);
    root.SetScreenProperty(Screen(1024, 768));
    TWindowItem *rootWindow = AddWindow(&root, {0, 0, 1024, 768});
    TRegionItem *sharing = AddChildRegion(&root, "s", "");
    TWindowItem *sharingWindow = AddWindow(sharing, {900, 0, 1000, 100});
    TRegionItem *own = AddChildRegion(&root, "o", "");
    own->SetUseParentScreenSettings(false);
    // Same size as the root's first screen, so only the flag can explain why this region's window
    // is left alone.
    own->SetScreenProperty(Screen(1024, 768));
    TWindowItem *ownWindow = AddWindow(own, {900, 0, 1000, 100});

    root.SetScreenProperty(Screen(800, 768));
    EXPECT_EQ(rootWindow->Rect(), (TWindowRect{0, 0, 800, 768}));
    // The window lay wholly beyond the new width of 800. Its right edge moves from 1000 to 800 and
    // its left edge from 900 to 792, which leaves a strip 8 wide instead of an empty or reversed
    // rectangle.
    EXPECT_EQ(sharingWindow->Rect(), (TWindowRect{792, 0, 800, 100}));
    EXPECT_EQ(ownWindow->Rect(), (TWindowRect{900, 0, 1000, 100}));
}

TEST(RegionItem, SameScreenFiresNothingButStillClips)
{
    TRegionItem root(nullptr);
    root.SetScreenProperty(Screen(800, 600));
    // Adding a window does not clip it. It stays 1000 wide on a screen of 800 until the screen is
    // set again.
    TWindowItem *window = AddWindow(&root, {0, 0, 1000, 600});
    EventLog log;
    log.Hook(root.OnChange, "OnChange");
    log.Hook(root.OnChange2, "OnChange2");
    log.Hook(root.OnModified, "OnModified");
    log.Hook(window->OnChange, "window.OnChange");
    root.SetScreenProperty(Screen(800, 600));
    EXPECT_EQ(window->Right(), 800);
    // The clip's own Modified climbs to the root.
    EXPECT_EQ(log.entries, (Events{"window.OnChange", "OnModified"}));
    log.Clear();
    // Only the antialiasing differs. The region now fires its own three events, and the window,
    // already 800 wide, adds none.
    root.SetScreenProperty(Screen(800, 600, 0, false));
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnChange2", "OnModified"}));
}

TEST(RegionItem, EditClipsOnlyWhenConfirmed)
{
    TRegionItem root(nullptr);
    TWindowItem *window = AddWindow(&root, {0, 0, 100, 100});
    TItemEditDialogs::SetRegionEditForm([](QObject *, TRegionItem *region) {
        // Stores the new size and then reports a cancel, which separates the clipping done by the
        // setter from the clipping done by Edit.
        region->SetScreenProperty(Screen(50, 50));
        return false;
    });
    // The dialog itself stored the screen through the setter, which clips.
    EXPECT_FALSE(root.Edit(nullptr));
    EXPECT_EQ(window->Right(), 50);
    // Setting the rectangle does not clip either, so the window is too large again and a confirmed
    // edit has something to cut.
    window->SetRect({0, 0, 100, 100});
    TItemEditDialogs::SetRegionEditForm([](QObject *, TRegionItem *) { return true; });
    EXPECT_TRUE(root.Edit(nullptr));
    EXPECT_EQ(window->Rect(), (TWindowRect{0, 0, 50, 50}));
    TItemEditDialogs::SetRegionEditForm(nullptr);
    // With no handler set, Edit throws instead of acting like a cancelled dialog.
    EXPECT_THROW(root.Edit(nullptr), EEditorMissing);
}

TEST(RegionItem, CancelledChildDialogAddsNothing)
{
    TRegionItem root(nullptr);
    EventLog log;
    log.Hook(root.OnChildAdded, "OnChildAdded");
    log.Hook(root.OnModified, "OnModified");
    TItemEditDialogs::SetRegionEditForm([](QObject *, TRegionItem *) { return false; });
    // A cancel returns null, leaves the child list as it was and fires no event.
    EXPECT_EQ(root.AddChildWithDialog(nullptr, "n", "c"), nullptr);
    TItemEditDialogs::SetRegionEditForm(nullptr);
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_EQ(log.entries, Events{});
    // The same names through an accepting handler, which shows that the empty log above came from
    // the cancel.
    AddChildRegion(&root, "n", "c");
    EXPECT_EQ(log.entries, (Events{"OnChildAdded(0)", "OnModified"}));
    EXPECT_EQ(root.GetChild(0)->RegionName(), "n");
}

TEST(RegionItem, DeletingTheFirstChildReportsIndexZero)
{
    TRegionItem root(nullptr);
    AddChildRegion(&root, "first", "");
    TRegionItem *second = AddChildRegion(&root, "second", "");
    EventLog log;
    log.Hook(root.OnChildDeleted, "OnChildDeleted");
    log.Hook(root.OnModified, "OnModified");
    EXPECT_TRUE(root.DeleteChild(0));
    EXPECT_EQ(log.entries, (Events{"OnChildDeleted(0)", "OnModified"}));
    // The remaining child is the same object, moved from index 1 to 0, so pointers to it stay good
    // when a sibling is deleted.
    EXPECT_EQ(root.GetChild(0), second);
    EXPECT_EQ(root.IndexOfChild(second), 0);
}

TEST(RegionItem, ClearFreesChildrenAndSchedulesButKeepsTheRegion)
{
    TRegionItem root(nullptr);
    root.SetRegionName("screen");
    root.SetScreenProperty(Screen(64, 32));
    AddChildRegion(&root, "c", "");
    root.Content()->AddNewScript();
    EventLog log;
    log.Hook(root.OnModified, "OnModified");
    log.Hook(root.OnChildDeleted, "OnChildDeleted");
    // Clear works silently: children and schedules go without a deleted or modified event, while
    // the name and the screen stay.
    root.Clear();
    EXPECT_EQ(log.entries, Events{});
    EXPECT_EQ(root.GetChildCount(), 0);
    EXPECT_EQ(root.Content()->GetScriptCount(), 0);
    EXPECT_EQ(root.RegionName(), "screen");
    EXPECT_EQ(root.ScreenWidth(), 64);
}

TEST(ContentItem, ScheduleListFiresBothSlotsOfEachEvent)
{
    TRegionItem root(nullptr);
    TContentItem *content = root.Content();
    EventLog log;
    log.Hook(content->OnScriptAdded, "OnScriptAdded");
    log.Hook(content->OnScriptAdded2, "OnScriptAdded2");
    log.Hook(content->OnScriptDeleted, "OnScriptDeleted");
    log.Hook(content->OnScriptDeleted2, "OnScriptDeleted2");
    log.Hook(content->OnScriptMoved, "OnScriptMoved");
    log.Hook(content->OnScriptMoved2, "OnScriptMoved2");
    log.Hook(root.OnModified, "root.OnModified");
    content->AddNewScript();
    content->AddNewScript();
    content->MoveScript(0, 1);
    content->DeleteScript(0);
    EXPECT_EQ(log.entries,
              (Events{"OnScriptAdded(0)", "OnScriptAdded2(0)", "root.OnModified", "OnScriptAdded(1)", "OnScriptAdded2(1)",
                      "root.OnModified", "OnScriptMoved(0,1)", "OnScriptMoved2(0,1)", "root.OnModified",
                      "OnScriptDeleted(0)", "OnScriptDeleted2(0)", "root.OnModified"}));
    // This is the caption a new content already has, so nothing fires. The log stays at 12
    // entries, three for each of the four list calls above.
    content->SetCaption("Content");
    EXPECT_EQ(log.entries.size(), 12u);
}

TEST(RegionItem, PlayPeriodChangeClimbsToTheRoot)
{
    TRegionItem root(nullptr);
    TRegionItem *child = AddChildRegion(&root, "c", "");
    TWindowItem *window = AddWindow(child, {0, 0, 10, 10});
    TPlayItem *play = window->AddNewPlay();
    // The play item takes ownership, and the returned raw pointer is used for the changes below.
    TPlayPeriodItem *period = play->AddPeriod(std::make_unique<TPlayPeriodItem>());
    TScriptItem *script = child->Content()->GetScript(0);
    TProgramItem *program = script->GetProgram(0);

    EventLog log;
    log.Hook(play->OnChange, "play.OnChange");
    log.Hook(play->OnChange2, "play.OnChange2");
    log.Hook(window->OnChange, "window.OnChange");
    // The slots between the play item and the root are hooked to prove that they stay silent.
    log.Hook(program->OnChange, "program.OnChange");
    log.Hook(script->OnChange, "script.OnChange");
    log.Hook(child->OnChange, "child.OnChange");
    log.Hook(root.OnChange, "root.OnChange");
    log.Hook(root.OnModified, "root.OnModified");
    period->SetStopTime(0.5);
    // Changed stays with the play item; Modified climbs the whole way.
    EXPECT_EQ(log.entries, (Events{"play.OnChange", "play.OnChange2", "root.OnModified"}));
    log.Clear();
    // Setting the value it already has is no change, so neither event fires.
    period->SetStopTime(0.5);
    EXPECT_EQ(log.entries, Events{});
}

}  // namespace
