/*
 * Checks which events windows and spots fire, in which order, and how both are written to and read
 * from XML. The fixture hooks the slots of one window to an EventLog, so a test performs
 * operations and compares the logged names, with their indexes, against an exact list. Because the
 * whole list is compared, an extra or repeated event fails a test just as a missing one does.
 * Tests that need other owners or slots build their own items and log. The spot tests at the end
 * also cover period state and the choice of edit dialog.
 */
#include "model/window_item.h"

#include "event_log.h"
#include "model/item_edit_dialogs.h"
#include "model/model_errors.h"
#include "model/program_item.h"
#include "tree_builder.h"

#include <QDomDocument>
#include <gtest/gtest.h>

namespace {

using namespace model;
using modeltest::EventLog;
using modeltest::Events;

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is created before the slots are hooked, so the log is empty when a test body
        // starts. The program owns the window, and the tests keep only a plain pointer.
        window = program.AddNewWindow({10, 20, 300, 200}, TWindowItem::kAllKinds);
        log.Hook(window->OnPlayAdded, "OnPlayAdded");
        log.Hook(window->OnPlayAdded2, "OnPlayAdded2");
        log.Hook(window->OnPlayDeleted, "OnPlayDeleted");
        log.Hook(window->OnPlayDeleted2, "OnPlayDeleted2");
        log.Hook(window->OnPlayMoved, "OnPlayMoved");
        log.Hook(window->OnSpotAdded, "OnSpotAdded");
        log.Hook(window->OnSpotChanged, "OnSpotChanged");
        log.Hook(window->OnSpotDeleted, "OnSpotDeleted");
        log.Hook(window->OnChange, "OnChange");
        log.Hook(window->OnChange2, "OnChange2");
        log.Hook(window->OnChange3, "OnChange3");
        log.Hook(window->OnModified, "OnModified");
    }

    TProgramItem program{nullptr};
    TWindowItem *window = nullptr;
    EventLog log;
};

TEST_F(WindowEvents, SetRectFiresTheThreeChangeSlotsThenModifiedOnlyOnChange)
{
    // Setting the rectangle it already has must stay silent. The next call differs in one
    // coordinate only, which is enough for the full sequence of events.
    window->SetRect({10, 20, 300, 200});
    EXPECT_EQ(log.entries, Events{});
    window->SetRect({10, 20, 300, 201});
    EXPECT_EQ(log.entries, (Events{"OnChange", "OnChange2", "OnChange3", "OnModified"}));
    // The fourth number is the bottom edge, not a height: with top 20 and last value 201, Bottom()
    // is 201 and not 221.
    EXPECT_EQ(window->Bottom(), 201);
}

TEST_F(WindowEvents, SetFlagFiresModifiedOnly)
{
    window->SetFlag(1);
    // The repeated value adds no second entry, so the log holds a single OnModified for the two
    // calls.
    window->SetFlag(1);
    EXPECT_EQ(log.entries, Events{"OnModified"});
}

TEST_F(WindowEvents, PlayListOperationsFireTheirEventsInOrder)
{
    window->AddNewPlay();
    // Inserting at 0 puts the new play in front of the one added before, so both additions report
    // index 0.
    window->InsertPlay(std::make_unique<TPlayItem>(), 0);
    window->MovePlay(0, 1);
    EXPECT_EQ(log.entries, (Events{"OnPlayAdded(0)", "OnPlayAdded2(0)", "OnModified", "OnPlayAdded(0)",
                                   "OnPlayAdded2(0)", "OnModified", "OnPlayMoved(0,1)", "OnModified"}));
    log.Clear();
    // After the move, index 1 holds the inserted play. Its own change reaches the window as
    // OnModified alone, without an event of the play list.
    window->GetPlay(1)->SetCaption("changed");
    EXPECT_EQ(log.entries, Events{"OnModified"});
    log.Clear();
    // Both deletions report index 0, because the second play has moved up by the time it is
    // removed. OnModified comes once for the whole batch, not once for each play.
    window->DeleteAllPlays();
    EXPECT_EQ(log.entries,
              (Events{"OnPlayDeleted(0)", "OnPlayDeleted2(0)", "OnPlayDeleted(0)", "OnPlayDeleted2(0)", "OnModified"}));
    EXPECT_EQ(window->GetPlayCount(), 0);
}

TEST_F(WindowEvents, DeletedPlayIsOutOfTheListButAliveDuringTheEvent)
{
    TPlayItem *first = window->AddNewPlay();
    first->SetCaption("first");
    window->AddNewPlay();
    int countSeen = -1;
    QString captionSeen;
    // The handler reads the list and the deleted play while the event runs, since the pointer must
    // not be relied on once DeletePlay has returned. Of two plays one is left in the count, yet
    // the caption of the removed one can still be read.
    window->OnPlayDeleted.Assign([&](TItem *, TItem *, int) {
        countSeen = window->GetPlayCount();
        captionSeen = first->Caption();
    });
    EXPECT_TRUE(window->DeletePlay(0));
    EXPECT_EQ(countSeen, 1);
    EXPECT_EQ(captionSeen, "first");
}

// A change in a spot, or in a period inside it, reaches the window as OnSpotChanged with the
// spot's index, followed by OnModified. The three pairs expected come from the caption, the added
// period and the period's time type; the repeated caption adds nothing.
TEST_F(WindowEvents, SpotChangesBecomeSpotChangedWithItsIndexThenModified)
{
    window->AddSpot(std::make_unique<TSpotItem>());
    TSpotItem *second = window->AddSpot(std::make_unique<TSpotItem>());
    log.Clear();
    second->SetCaption("x");
    second->SetCaption("x");
    auto period = std::make_unique<TSpotPeriodItem>();
    // Ownership passes to the spot here, so the period is reached afterwards through the returned
    // pointer and not through the emptied unique_ptr.
    TSpotPeriodItem *added = second->AddPeriod(std::move(period));
    added->SetTimeType(1);
    EXPECT_EQ(log.entries, (Events{"OnSpotChanged(1)", "OnModified", "OnSpotChanged(1)", "OnModified",
                                   "OnSpotChanged(1)", "OnModified"}));
    log.Clear();
    // The move puts the second spot at 0 and the first at 1, so deleting index 1 removes the
    // first. The move itself shows up only as OnModified.
    window->MoveSpot(1, 0);
    window->DeleteSpot(1);
    EXPECT_EQ(log.entries, (Events{"OnModified", "OnSpotDeleted(1)", "OnModified"}));
    EXPECT_EQ(window->GetSpot(0), second);
}

// The main window is kept as an index in the program, with -1 for none. The window's mark is a
// view of that index, so setting it on a window changes the program.
TEST(WindowItem, MainWindowMarkFollowsTheProgramIndex)
{
    TProgramItem program(nullptr);
    TWindowItem *w0 = program.AddNewWindow({}, TWindowItem::kAllKinds);
    TWindowItem *w1 = program.AddNewWindow({}, TWindowItem::kAllKinds);
    EventLog log;
    log.Hook(program.OnChange, "program.OnChange");
    log.Hook(program.OnModified, "program.OnModified");
    log.Hook(w0->OnChange, "w0.OnChange");
    log.Hook(w0->OnModified, "w0.OnModified");
    w0->SetMainWindow(true);
    EXPECT_TRUE(w0->IsMainWindow());
    // The program announces the change before the window does, and each fires its change event
    // before its modified event.
    EXPECT_EQ(log.entries, (Events{"program.OnChange", "program.OnModified", "w0.OnChange", "w0.OnModified"}));
    // Clearing the mark on a window that does not have it must leave the index alone; otherwise w1
    // would take the mark away from w0.
    w1->SetMainWindow(false);
    EXPECT_EQ(program.MainWindowIndex(), 0);
    w0->SetMainWindow(false);
    EXPECT_EQ(program.MainWindowIndex(), -1);
    EXPECT_FALSE(w0->IsMainWindow());
}

// The text is compared as a whole, which fixes element names, order and the lower-case booleans.
// Empty play and spot lists are still written as empty elements, and the filter type 12 set here
// must not appear.
TEST(WindowItem, XmlFormUsesLowerCaseBooleansAndLeavesOutTheFilterType)
{
    TWindowItem window(nullptr);
    window.SetRect({1, 2, 3, 4});
    window.SetTransparent(true);
    window.SetFilterType(12);
    EXPECT_EQ(modeltest::XmlOf(window, "window"),
              QString("<window><fullscreen>false</fullscreen><left>1</left><top>2</top><right>3</right>"
                      "<bottom>4</bottom><flag>0</flag><transparent>true</transparent><plays/><spots/></window>"));
}

// Reading fires OnPlayAdded for a play that is still blank, so a handler must not expect its
// contents yet. When all is read, a single OnChange and OnModified follow, however many values
// were set.
TEST(WindowItem, XmlReadingAnnouncesPlaysBeforeReadingAndSpotsAfter)
{
    TWindowItem source(nullptr);
    source.AddNewPlay()->SetCaption("a");
    source.AddNewPlay()->SetCaption("b");
    auto spot = std::make_unique<TSpotItem>();
    spot->SetSpotItemType(1);
    spot->AddPeriod(std::make_unique<TSpotPeriodItem>());
    source.AddSpot(std::move(spot));
    source.SetFlag(1);

    TWindowItem target(nullptr);
    EventLog log;
    QStringList captionsWhenAnnounced;
    // This slot gets its own handler instead of a plain hook because it must also record the
    // caption at the moment of the announcement. Both captions are empty then, although the second
    // play ends up with "b".
    target.OnPlayAdded.Assign([&](TItem *, TItem *, int index) {
        captionsWhenAnnounced << target.GetPlay(index)->Caption();
        log.entries.push_back("OnPlayAdded(" + std::to_string(index) + ")");
    });
    log.Hook(target.OnSpotAdded, "OnSpotAdded");
    log.Hook(target.OnChange, "OnChange");
    log.Hook(target.OnModified, "OnModified");
    QDomDocument doc;
    target.LoadFromXml(modeltest::ParseRoot(doc, modeltest::XmlOf(source, "window")));
    EXPECT_EQ(log.entries, (Events{"OnPlayAdded(0)", "OnPlayAdded(1)", "OnSpotAdded", "OnChange", "OnModified"}));
    EXPECT_EQ(captionsWhenAnnounced, (QStringList{"", ""}));
    EXPECT_EQ(target.GetPlay(1)->Caption(), "b");
    EXPECT_EQ(target.Flag(), 1);
    EXPECT_EQ(target.GetSpot(0)->GetPeriodCount(), 1);
    // Writing the read window again must give the same text, which covers every value written to
    // XML without naming each one.
    EXPECT_EQ(modeltest::XmlOf(target, "window"), modeltest::XmlOf(source, "window"));

    // The read items are hooked: their changes reach the window.
    log.Clear();
    target.GetPlay(0)->SetStayTime(3);
    target.GetSpot(0)->SetCaption("s");
    EXPECT_EQ(log.entries, (Events{"OnModified", "OnModified"}));
}

// The first play reads well and stays. The second is announced at index 1, fails on its stay time
// and is taken out again with OnPlayDeleted(1), so listeners stay in step with the list. What was
// read before the error is kept: Left remains 5, and the exception still reaches the caller.
TEST(WindowItem, PlayThatFailsToReadIsDroppedAndAnnouncedAsDeleted)
{
    TWindowItem window(nullptr);
    EventLog log;
    log.Hook(window.OnPlayAdded, "OnPlayAdded");
    log.Hook(window.OnPlayDeleted, "OnPlayDeleted");
    QDomDocument doc;
    const QDomElement root = modeltest::ParseRoot(
        doc, "<window><left>5</left><plays><play/><play><staytime>long</staytime></play></plays></window>");
    EXPECT_THROW(window.LoadFromXml(root), EConvertError);
    EXPECT_EQ(window.GetPlayCount(), 1);
    EXPECT_EQ(window.Left(), 5);
    EXPECT_EQ(log.entries, (Events{"OnPlayAdded(0)", "OnPlayAdded(1)", "OnPlayDeleted(1)"}));
}

TEST(WindowItem, NonNumericRectangleRaises)
{
    TWindowItem window(nullptr);
    QDomDocument doc;
    try {
        window.LoadFromXml(modeltest::ParseRoot(doc, "<window><top>x1</top></window>"));
        // Reached only if nothing was raised. The try block is used instead of EXPECT_THROW
        // because the message is checked too, and it must quote the offending text.
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_STREQ(e.what(), "'x1' is not a valid integer value");
    }
}

TEST(SpotItem, XmlRoundTripAndLenientNumbers)
{
    TSpotItem spot;
    spot.SetSpotItemType(2);
    spot.SetCaption("flash");
    spot.SetStayTime(4000);
    spot.SetAspectRatio(1);
    auto period = std::make_unique<TSpotPeriodItem>();
    period->SetDateType(1);
    spot.AddPeriod(std::move(period));
    const QString xml = modeltest::XmlOf(spot, "spot");
    // The tag SpotItemtype has mixed case, and XML names are case-sensitive, so its spelling is
    // part of the format.
    EXPECT_TRUE(xml.startsWith("<spot><SpotItemtype>2</SpotItemtype><caption>flash</caption>")) << xml.toStdString();

    QDomDocument doc;
    TSpotItem back;
    EventLog log;
    log.Hook(back.OnChange, "OnChange");
    back.LoadFromXml(modeltest::ParseRoot(doc, xml));
    EXPECT_EQ(modeltest::XmlOf(back, "spot"), xml);
    // Several values and a period are read, but listeners get only one OnChange.
    EXPECT_EQ(log.entries, Events{"OnChange"});

    // A spot does not raise on a bad number as a window does. The unreadable text gives 0, and the
    // 4 set before is overwritten rather than kept.
    TSpotItem lenient;
    lenient.SetRepeatTimes(4);
    lenient.LoadFromXml(modeltest::ParseRoot(doc, "<spot><repeattimes>many</repeattimes></spot>"));
    EXPECT_EQ(lenient.RepeatTimes(), 0);
}

// A spot without periods is neither coming nor finished. With periods it is finished only when
// every one of them is: at 45000.5 the period that stops at 44999 is over, but adding one that
// runs until 45001 makes the spot unfinished again.
TEST(SpotItem, StateNeedsPeriodsAndEveryOneOfThem)
{
    TSpotItem spot;
    EXPECT_FALSE(spot.IsComing(45000.5));
    EXPECT_FALSE(spot.IsFinished(45000.5));
    auto ended = std::make_unique<TSpotPeriodItem>();
    ended->SetDateType(1);
    ended->SetStartDate(44990);
    ended->SetStopDate(44999);
    spot.AddPeriod(std::move(ended));
    EXPECT_TRUE(spot.IsFinished(45000.5));
    EXPECT_FALSE(spot.IsComing(45000.5));
    auto running = std::make_unique<TSpotPeriodItem>();
    running->SetDateType(1);
    running->SetStartDate(44999);
    running->SetStopDate(45001);
    spot.AddPeriod(std::move(running));
    EXPECT_FALSE(spot.IsFinished(45000.5));
}

// Two failures are told apart: type 4 has no dialog kind at all and raises with its number, while
// type 3 has a kind but no dialog registered yet. Once one is registered, Edit passes the spot to
// it and returns its answer.
TEST(SpotItem, EditOpensTheDialogOfItsKindOrRaises)
{
    TSpotItem spot;
    spot.SetSpotItemType(4);
    try {
        spot.Edit();
        FAIL() << "no error";
    } catch (const ESpotTypeError &e) {
        EXPECT_STREQ(e.what(), "Wrong spot info type. 4");
    }
    spot.SetSpotItemType(3);
    // This relies on no image dialog being registered before, by this test or an earlier one in
    // the same process.
    EXPECT_THROW(spot.Edit(), EEditorMissing);
    TSpotItem *seen = nullptr;
    TItemEditDialogs::SetSpotEditForm(TItemEditDialogs::SpotDialogKind::ImageFile, [&](TSpotItem *s) {
        seen = s;
        return true;
    });
    EXPECT_TRUE(spot.Edit());
    EXPECT_EQ(seen, &spot);
    // The registration is shared by the whole process and the lambda refers to the local `seen`,
    // so it must be removed before the test returns.
    TItemEditDialogs::SetSpotEditForm(TItemEditDialogs::SpotDialogKind::ImageFile, nullptr);
}

}  // namespace
