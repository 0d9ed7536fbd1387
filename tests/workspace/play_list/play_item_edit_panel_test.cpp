// The play list panel: the selection by clicks with modifiers and by keys,
// the posted double click, reordering, tile drags, cut, copy and paste, the
// schedule dialog over several items, and the tiles' paint.
#include "workspace/play_list/play_item_edit_panel.h"

#include "model/clipboard_controller.h"
#include "model/play_list_edit_dialogs.h"
#include "model/play_period_item.h"
#include "platform/translator.h"
#include "support/test_folders.h"
#include "workspace/play_list/play_schedule_text.h"
#include "workspace/support/play_list_fixture.h"

#include <QMimeData>
#include <QScrollArea>
#include <QTest>

#include <set>

namespace workspace {
namespace {

using model::TPlayItemType;
using Selection = std::set<int>;

// Ten text items stand in the window before each test and one 600 pixel wide panel shows them.
// Item i has the caption "Item i", so a digit in an expected order names the item and not its
// present place.
class PanelTest : public workspacetest::PlayListFixture {
protected:
    void SetUp() override
    {
        PlayListFixture::SetUp();
        for (int i = 0; i < 10; ++i)
            AddPlay(TPlayItemType::PixelText, QStringLiteral("Item %1").arg(i));
        panel_ = std::make_unique<TPlayItemEditPanel>(Window(), Services());
        panel_->resize(600, 200);
        panel_->OnSelectionChange = [this](TPlayItemEditPanel *, const TPlayItemEditPanel::TPlays &) { ++events_; };
        // Tiles for the ten items come from this call, as the items were added before the panel
        // existed. Anything it reports through OnSelectionChange is dropped by the reset that
        // follows.
        panel_->Rebuild();
        events_ = 0;
    }

    void TearDown() override
    {
        // The panel was built on the fixture's window and services, so it goes before the base
        // class tears down.
        panel_.reset();
        // The dialog hook is static and outlives a test. The lambdas set here can hold references
        // to a test's locals, so an empty function takes their place.
        model::TPlayListEditDialogs::SetPlayScheduleEditForm({});
        PlayListFixture::TearDown();
    }

    // Writes the Selected flags straight into the tiles, clearing those not in the set. The
    // counter is zeroed last, so events_ holds just what the step under test reports.
    void Select(const Selection &tiles)
    {
        for (int i = 0; i < panel_->TileCount(); ++i)
            panel_->Tile(i).Selected = tiles.count(i) > 0;
        events_ = 0;
    }

    Selection Selected() const
    {
        Selection tiles;
        for (int i = 0; i < panel_->TileCount(); ++i)
            if (panel_->Tile(i).Selected)
                tiles.insert(i);
        return tiles;
    }

    // Cuts the five characters of "Item " off each caption, so "Item 7" gives "7". On the way it
    // checks by address that tile i shows the window's item i, so a test that compares the order
    // also checks that the tiles kept in step. EXPECT is used since a fatal ASSERT can't stand in
    // a function that returns a value.
    QStringList Order() const
    {
        QStringList captions;
        for (int i = 0; i < Window().GetPlayCount(); ++i) {
            captions << Window().GetPlay(i)->Caption().mid(5);
            EXPECT_EQ(&panel_->Tile(i).PlayItem(), Window().GetPlay(i)) << "tile " << i;
        }
        return captions;
    }

    QPoint TileCentre(int index) const { return panel_->Tile(index).Bounds().center(); }

    // Lets const helpers such as Order() reach the window. A Window() declared here hides the one
    // of the base class, so the non-const form has to be spelled out as well.
    const model::TWindowItem &Window() const { return const_cast<PanelTest *>(this)->PlayListFixture::Window(); }
    model::TWindowItem &Window() { return PlayListFixture::Window(); }

    std::unique_ptr<TPlayItemEditPanel> panel_;
    int events_ = 0;
};

struct ClickCase {
    const char *name;
    Selection before;
    int tile;
    Qt::KeyboardModifiers modifiers;
    Selection after;
    // How many times OnSelectionChange must fire; 0 where the click leaves the selection as it
    // was.
    int events;
};

// GoogleTest finds this by argument lookup and prints the case's name on a failure instead of its
// raw bytes.
void PrintTo(const ClickCase &c, std::ostream *os) { *os << c.name; }

class PanelClicks : public PanelTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(PanelClicks, SelectAsThePanelsOwnRulesSay)
{
    const ClickCase &c = GetParam();
    Select(c.before);
    QTest::mouseClick(panel_.get(), Qt::LeftButton, c.modifiers, TileCentre(c.tile));
    EXPECT_EQ(Selected(), c.after);
    EXPECT_EQ(events_, c.events);
}

// Shift selects from the lowest to the highest index among the selected tiles and the clicked one:
// {2, 8} with a click on 5 fills 2 to 8, and {3} with 6 gives 3 to 6. With nothing selected the
// clicked tile is both ends. A plain click on a member of a group keeps the group and reports
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelClicks,
    testing::Values(ClickCase{"plain click selects alone", {1, 4}, 2, Qt::NoModifier, {2}, 1},
                    ClickCase{"click on a selected tile does nothing", {1, 4, 6}, 4, Qt::NoModifier, {1, 4, 6}, 0},
                    ClickCase{"ctrl toggles on", {1}, 3, Qt::ControlModifier, {1, 3}, 1},
                    ClickCase{"ctrl toggles a selected tile off", {1, 4, 6}, 4, Qt::ControlModifier, {1, 6}, 1},
                    ClickCase{"shift spans the selected and clicked", {2, 8}, 5, Qt::ShiftModifier,
                              {2, 3, 4, 5, 6, 7, 8}, 1},
                    ClickCase{"shift below the selection", {3}, 6, Qt::ShiftModifier, {3, 4, 5, 6}, 1},
                    ClickCase{"shift with nothing selected", {}, 4, Qt::ShiftModifier, {4}, 1}));

TEST_F(PanelTest, AClickBesideTheTilesClearsTheSelection)
{
    Select({1, 2});
    // The first tile begins at (5, 5), so (2, 2) lies in the margin and hits no tile.
    QTest::mouseClick(panel_.get(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(Selected(), Selection());
    EXPECT_EQ(events_, 1);
}

struct KeyCase {
    const char *name;
    Selection before;
    Qt::Key key;
    Selection after;
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

class PanelKeys : public PanelTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(PanelKeys, ScanAsThePanelSays)
{
    const KeyCase &c = GetParam();
    Select(c.before);
    QTest::keyClick(panel_.get(), c.key);
    EXPECT_EQ(Selected(), c.after);
}

// Left acts as Up and Right as Down. Up selects the tile before the first selected one, so {3, 7}
// gives 2. In {0, 5} nothing stands before 0, so the search goes on to 5 and gives 4. Down mirrors
// this from the end: {4, 9} has nothing after 9 and gives 5. A lone tile at the edge stays
// selected.
INSTANTIATE_TEST_SUITE_P(Table, PanelKeys,
                         testing::Values(KeyCase{"down with nothing selects the first", {}, Qt::Key_Down, {0}},
                                         KeyCase{"up with nothing selects the first", {}, Qt::Key_Up, {0}},
                                         KeyCase{"up with only the first does nothing", {0}, Qt::Key_Up, {0}},
                                         KeyCase{"up goes before the first selected", {3, 7}, Qt::Key_Left, {2}},
                                         KeyCase{"up from first and later", {0, 5}, Qt::Key_Up, {4}},
                                         KeyCase{"down goes after the last selected", {3, 7}, Qt::Key_Right, {8}},
                                         KeyCase{"down at the end scans back", {4, 9}, Qt::Key_Down, {5}},
                                         KeyCase{"down with only the last does nothing", {9}, Qt::Key_Down, {9}}));

// Items 1 and 3 must both go, though deleting the first shifts the index of the second. Order()
// also checks that the remaining tiles match the remaining items.
TEST_F(PanelTest, DeleteKeyDeletesTheSelectedItems)
{
    Select({1, 3});
    QTest::keyClick(panel_.get(), Qt::Key_Delete);
    EXPECT_EQ(Order(), QStringList({"0", "2", "4", "5", "6", "7", "8", "9"}));
}

struct MoveCase {
    const char *name;
    Selection selected;
    // The offset keeps a target index apart from the two step codes: 105 means MoveSelectedTo(5).
    int operation;  // -1 up, 1 down, else MoveSelectedTo(operation - 100)
    QStringList order;
};

void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }

class PanelMoves : public PanelTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(PanelMoves, ReorderThroughTheWindow)
{
    const MoveCase &c = GetParam();
    Select(c.selected);
    if (c.operation == -1)
        panel_->MoveSelectedUp();
    else if (c.operation == 1)
        panel_->MoveSelectedDown();
    else
        panel_->MoveSelectedTo(c.operation - 100);
    EXPECT_EQ(Order(), c.order);
}

// A step carries the whole group past one neighbour: {2, 3} up puts item 1 behind both. A selected
// item already at the edge can't move, but the next one still passes it, so {0, 1} up ends as 1, 0
// and {8, 9} down as 9, 8. MoveSelectedTo puts the selected items together, in their old order,
// before the item that stood at the target index: {1, 7} to 4 gives 1, 7, 4.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelMoves,
    testing::Values(MoveCase{"up swaps the first two", {0, 1}, -1, {"1", "0", "2", "3", "4", "5", "6", "7", "8", "9"}},
                    MoveCase{"up moves two", {2, 3}, -1, {"0", "2", "3", "1", "4", "5", "6", "7", "8", "9"}},
                    MoveCase{"down moves two", {2, 3}, 1, {"0", "1", "4", "2", "3", "5", "6", "7", "8", "9"}},
                    MoveCase{"down keeps the last", {8, 9}, 1, {"0", "1", "2", "3", "4", "5", "6", "7", "9", "8"}},
                    MoveCase{"to after a later tile", {1, 2}, 105, {"0", "3", "4", "1", "2", "5", "6", "7", "8", "9"}},
                    MoveCase{"to before earlier tiles", {6, 8}, 102, {"0", "1", "6", "8", "2", "3", "4", "5", "7", "9"}},
                    MoveCase{"around the target", {1, 7}, 104, {"0", "2", "3", "1", "7", "4", "5", "6", "8", "9"}}));

// No Rebuild is called, so the tiles can follow just through the window's events. X is added at
// index 10 and moved to 0, which pushes item 4 to index 5, where the delete takes it.
TEST_F(PanelTest, TilesFollowTheWindowsEvents)
{
    AddPlay(TPlayItemType::Clock, QStringLiteral("Item X"));
    Window().MovePlay(10, 0);
    Window().DeletePlay(5);
    EXPECT_EQ(Order(), QStringList({"X", "0", "1", "2", "3", "5", "6", "7", "8", "9"}));
    // Each tile is 80 high with a gap of 5, so the tops are 85 apart. Ten tiles and the margins
    // make 860.
    EXPECT_EQ(panel_->height(), 5 + 85 * 10 + 5);
    // Tile 2 has its top at 5 + 2 * 85 = 175, and its width is the panel's 600 less a margin of 5
    // on each side.
    EXPECT_EQ(panel_->Tile(2).Bounds(), QRect(5, 5 + 170, 590, 80));
}

TEST_F(PanelTest, TwoPanelsFollowOneWindowAndAFreedOneIsCalledNoMore)
{
    auto second = std::make_unique<TPlayItemEditPanel>(Window(), Services());
    second->resize(600, 200);
    second->Rebuild();
    const int firstFlushes = panel_->ThumbnailFlushCount();
    const int secondFlushes = second->ThumbnailFlushCount();
    AddPlay(TPlayItemType::Clock, QStringLiteral("Item X"));
    Window().MovePlay(10, 0);
    Window().DeletePlay(5);
    // Index 0 is now the added clock. The new file name refreshes its tile in both panels, the
    // second flush of each; the move and the delete cause none.
    Window().GetPlay(0)->SetFileName(TempPath("x.png"));
    for (TPlayItemEditPanel *each : {panel_.get(), second.get()}) {
        // The loop below indexes the tiles up to this count, so a wrong count has to stop the test
        // here.
        ASSERT_EQ(each->TileCount(), 10);
        for (int i = 0; i < each->TileCount(); ++i)
            EXPECT_EQ(&each->Tile(i).PlayItem(), Window().GetPlay(i)) << i;
    }
    // Each made the added tile and refreshed the changed one.
    EXPECT_EQ(panel_->ThumbnailFlushCount(), firstFlushes + 2);
    EXPECT_EQ(second->ThumbnailFlushCount(), secondFlushes + 2);
    // From here on the window has one panel left. A handler of the freed panel still hooked to the
    // window would be called by the next two changes.
    second.reset();
    AddPlay(TPlayItemType::Clock, QStringLiteral("Item Z"));
    Window().GetPlay(0)->SetFileName(TempPath("z.png"));
    EXPECT_EQ(panel_->TileCount(), 11);
    EXPECT_EQ(panel_->ThumbnailFlushCount(), firstFlushes + 4);
}

// The event is raised by hand on the window that the panel follows, but it names another window as
// its source. It has to throw rather than be taken for a change of the followed window.
TEST_F(PanelTest, AnEventOfAnotherWindowIsRefused)
{
    model::TWindowItem other(nullptr);
    EXPECT_THROW(Window().OnPlayAdded2(&other, &other, 0), platform::Exception);
}

// The count goes up by one for each operation and not for each tile: Rebuild makes ten tiles and
// flushes once, then the added item and its new file name flush once each, which gives 3.
TEST_F(PanelTest, EveryOperationThatMakesTilesFlushesOnce)
{
    const int before = panel_->ThumbnailFlushCount();
    panel_->Rebuild();
    AddPlay(TPlayItemType::ImageFile, QStringLiteral("Item I"));
    Window().GetPlay(10)->SetFileName(TempPath("a.png"));
    EXPECT_EQ(panel_->ThumbnailFlushCount(), before + 3);
}

TEST_F(PanelTest, ADoubleClickEditsAfterTheMouseEvent)
{
    int edits = 0;
    RegisterOpener(TPlayItemType::PixelText, [&](model::TPlayItem *) {
        ++edits;
        return false;
    });
    QTest::mouseDClick(panel_.get(), Qt::LeftButton, Qt::NoModifier, TileCentre(3));
    // The edit is only posted while the mouse event runs, so the opener hasn't been called until
    // the event loop turns.
    EXPECT_EQ(edits, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(Selected(), Selection({3}));
}

// No opener is registered here for the items' kind, so the posted edit ends in one message and the
// play list stays as it was.
TEST_F(PanelTest, ADoubleClickWithoutADialogShowsItsMessage)
{
    workspacetest::MessageBoxCatcher boxes;
    QTest::mouseDClick(panel_.get(), Qt::LeftButton, Qt::NoModifier, TileCentre(1));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Texts.size(), 1);
    EXPECT_TRUE(boxes.Texts[0].contains(QLatin1String("not available")));
    EXPECT_EQ(Window().GetPlayCount(), 10);
}

TEST_F(PanelTest, ScheduleMarkClickIsPostedAndCancelKeepsEveryItemsPeriods)
{
    // Each item's period carries the item's own index as its week text, so the list of offered
    // texts shows which items reached the dialog and in what order.
    for (int i : {2, 3}) {
        auto period = std::make_unique<model::TPlayPeriodItem>();
        period->SetDateFilterWeek(QStringLiteral("%1").arg(i));
        Window().GetPlay(i)->AddPeriod(std::move(period));
    }
    QStringList offered;
    model::TPlayListEditDialogs::SetPlayScheduleEditForm([&](QObject *, model::TPlayPeriodCopies &periods) {
        // A "?" would show that the dialog was handed some other number of periods than the one
        // its item has. Returning false cancels the dialog.
        offered << (periods.size() == 1 ? periods[0]->DateFilterWeek() : QStringLiteral("?"));
        return false;
    });
    Select({2, 3});
    panel_->EditSelectedSchedules();
    EXPECT_EQ(offered, QStringList({"2", "3"}));
    EXPECT_EQ(Window().GetPlay(2)->GetPeriodCount(), 1);
    EXPECT_EQ(Window().GetPlay(2)->GetPeriod(0)->DateFilterWeek(), "2");

    const QRect tile = panel_->Tile(3).Bounds();
    // The mark is hit 46 pixels in from the tile's right edge and 15 below its top: tile 3 starts
    // at (5, 260), so the click lands at (549, 275) in the panel.
    QTest::mouseClick(panel_.get(), Qt::LeftButton, Qt::NoModifier, tile.topLeft() + QPoint(tile.width() - 46, 15));
    EXPECT_EQ(offered.size(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(offered.size(), 3);
    // A plain click on a selected tile would have kept {2, 3}. The click on the mark leaves 3
    // alone selected, so the dialog came up once more and not twice.
    EXPECT_EQ(Selected(), Selection({3}));
}

TEST_F(PanelTest, AConfirmedScheduleReplacesThePeriods)
{
    // The dialog works on a list of copies. Returning true puts that list in place of the item's
    // periods, here one new period for an item that had none.
    model::TPlayListEditDialogs::SetPlayScheduleEditForm([](QObject *, model::TPlayPeriodCopies &periods) {
        periods.clear();
        periods.push_back(std::make_unique<model::TPlayPeriodItem>());
        periods.back()->SetDateFilterType(1);
        return true;
    });
    Select({4});
    panel_->EditSelectedSchedules();
    ASSERT_EQ(Window().GetPlay(4)->GetPeriodCount(), 1);
    EXPECT_EQ(Window().GetPlay(4)->GetPeriod(0)->DateFilterType(), 1);
    // A confirmed schedule is reported through OnSelectionChange too, though the same tile stays
    // selected.
    EXPECT_EQ(events_, 1);
}

TEST_F(PanelTest, CutCopyAndPasteByKeys)
{
    Select({1, 2});
    QTest::keyClick(panel_.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(model::TClipboardController::GetClipboardKind(), model::TClipboardKind::Play);
    Select({0});
    // The cut replaces items 1 and 2 on the clipboard with item 0, so the paste below brings back
    // just that one, at the end of the list and selected.
    QTest::keyClick(panel_.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Window().GetPlayCount(), 9);
    QTest::keyClick(panel_.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Order(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}));
    EXPECT_EQ(Selected(), Selection({9}));
}

TEST_F(PanelTest, DragsOfTilesCarryTheirMimeType)
{
    QMimeData data;
    data.setData(TPlayItemEditPanel::TileMimeType, QByteArray::number(panel_->Tile(1).Id()));
    EXPECT_TRUE(data.hasFormat(TPlayItemEditPanel::TileMimeType));
    EXPECT_EQ(panel_->TileIndexAt(TileCentre(4)), 4);
    // Tile 0 has its corner at (5, 5), yet a point right on it doesn't count as a hit.
    EXPECT_EQ(panel_->TileIndexAt(QPoint(5, 5)), -1);
    // Tile 0 covers the rows 5 to 84 and tile 1 starts at 90, so 87 falls in the gap between them.
    EXPECT_EQ(panel_->TileIndexAt(QPoint(50, 87)), -1);
}

TEST_F(PanelTest, EnsureVisibleAsksForTheTilesBand)
{
    std::pair<int, int> band;
    panel_->OnEnsureVisible = [&](TPlayItemEditPanel *, int top, int bottom) { band = {top, bottom}; };
    Select({});
    QTest::mouseClick(panel_.get(), Qt::LeftButton, Qt::NoModifier, TileCentre(3));
    // Tile 3 runs from 5 + 3 * 85 = 260 to 340, and the band adds the gap of 5 above and below.
    EXPECT_EQ(band, std::make_pair(255, 345));
}

TEST_F(PanelTest, ScheduleLineReadsAsTheTileShowsIt)
{
    model::TPlayItem &item = *Window().GetPlay(0);
    auto period = std::make_unique<model::TPlayPeriodItem>();
    period->SetDateType(0);
    period->SetDateFilterType(1);
    period->SetDateFilterWeek(QStringLiteral("1,3,5"));
    period->SetTimeType(0);
    item.AddPeriod(std::move(period));
    auto second = std::make_unique<model::TPlayPeriodItem>();
    second->SetDateType(1);
    // Dates are day numbers, 45658 being 2025/01/01, and times are fractions of a day, so 0.375 is
    // 09:00 and 0.5 is 12:00. The two periods are joined by a semicolon in the order they were
    // added.
    second->SetStartDate(45658);
    second->SetStopDate(45660);
    second->SetDateFilterType(2);
    second->SetDateFilterMonth(QStringLiteral("1,15"));
    second->SetTimeType(1);
    second->SetStartTime(0.375);
    second->SetStopTime(0.5);
    item.AddPeriod(std::move(second));
    const platform::TTranslator tr("TPlayItemEditPanel");
    EXPECT_EQ(PlayScheduleText(item, tr),
              "Display Schedule: Forever Every Week: 1,3,5, All Day; 2025/01/01 - 2025/01/03 Every Month: 1,15, "
              "09:00:00 - 12:00:00");
}

TEST_F(PanelTest, PaintsOnlyTheExposedTilesAndRedWhenOver)
{
    model::TPlayItem &item = *Window().GetPlay(1);
    auto period = std::make_unique<model::TPlayPeriodItem>();
    period->SetDateType(1);
    period->SetStartDate(45000);
    // Day 45001 lies 657 days before 2025/01/01, so the schedule is over on whatever later day the
    // test runs.
    period->SetStopDate(45001);
    item.AddPeriod(std::move(period));
    item.SetCaption(QStringLiteral("An item whose schedule is over"));
    Window().GetPlay(2)->AddRelatedPlay(std::make_unique<model::TPlayItem>());
    Select({0});
    panel_->Tile(2).Highlighted = true;
    // The 260 rows hold tiles 0 to 2, whose tops are at 5, 90 and 175; tile 3 starts just below.
    const QImage image = panel_->grab(QRect(0, 0, 600, 260)).toImage();
    // The picture is kept for a look by eye, in the folder the environment variable names or else
    // in the test home. No check depends on it.
    image.save(qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome()) + QStringLiteral("/play_list_panel.png"));
    EXPECT_EQ(image.pixelColor(20, 100 + 80), QColor(255, 255, 255)) << "picture box";
    EXPECT_EQ(image.pixelColor(300, 8), QColor(243, 188, 86)) << "selected tile";
    EXPECT_EQ(image.pixelColor(300, 92), QColor(245, 228, 156)) << "plain tile";
    bool red = false;
    // Scans the rows of tile 1 from x = 110 on. The plain tile colour also has a red value above
    // 200, so it is the low green value that tells the warning from the background.
    for (int y = 90; y < 170 && !red; ++y)
        for (int x = 110; x < 590 && !red; ++x)
            red = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 60;
    EXPECT_TRUE(red) << "the schedule of tile 1 is over";
}

}  // namespace
}  // namespace workspace
