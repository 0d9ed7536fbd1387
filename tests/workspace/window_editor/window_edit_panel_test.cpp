// The window layout panel: picking, moving, resizing, nudging, tiling and
// the window commands go through the model, and the panel follows the
// model's events; drops, keys, the preview and the picture.
#include "window_edit_fixture.h"
#include "workspace/dialog_driver.h"
#include "workspace/support/workspace_fixture.h"

#include "model/clipboard_controller.h"
#include "preview/player/custom_play_form.h"
#include "preview/preview_window_form.h"
#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_errors.h"
#include "workspace/window_editor/window_edit_panel.h"
#include "workspace/window_editor/window_selecter.h"

#include <QApplication>
#include <QMimeData>
#include <QScrollArea>
#include <QTest>
#include <QUrl>
#include <functional>

namespace workspacetest {
namespace {

using model::TWindowItem;
using model::TWindowRect;
using workspace::TWindowDrawItem;
using workspace::TWindowEditPanel;
using workspace::TWindowSelecter;

// Drives a real panel inside a scroll area with simulated mouse and key input, then checks both
// the model's rectangles and the panel's own state. Input reaches the panel, which changes the
// windows of project_; the model's events then bring the panel's draw items and preview up to
// date. A pick takes a longer way round: the panel calls OnSelect, and the handler set here
// answers with SetItems, so the selection changes through the same call an owner would use.
// Rectangles are in screen pixels with exclusive right and bottom edges, while mouse points are in
// panel pixels, so the zoom lies between the two.
class WindowEditPanelTest : public WindowEditTest {
protected:
    WindowEditPanelTest()
    {
        host_.resize(1200, 800);
        panel_ = new TWindowEditPanel(notifier_, nullptr, TestPreviewServices());
        // The scroll area takes ownership of the panel here, so panel_ is a plain pointer that
        // nothing in the fixture deletes.
        host_.setWidget(panel_);
        // The owner's part: the pick becomes the selection.
        panel_->OnSelect = [this](QObject *, model::TProgramItem *program, TWindowItem *window) {
            // A pick of the empty screen arrives with a null window and is recorded as -1; a
            // picked window is recorded by its index in the program.
            picks_ << (window ? program->IndexOfWindow(window) : -1);
            panel_->SetItems(project_.Region(), program, window);
        };
        host_.show();
    }

    // Selects by calling SetItems directly, without passing through OnSelect, so picks_ holds
    // nothing but what the mouse or a drag picked.
    void Show(TWindowItem *selected = nullptr) { panel_->SetItems(project_.Region(), project_.Program, selected); }
    QPoint At(int x, int y) const { return QPoint(x, y); }
    // The centre of a grip of the selected window.
    QPoint Grip(int grip) const
    {
        // Draw items stand in the order of the program's windows, so the window's index also finds
        // its draw item. A window must be selected. The centre is read afresh on every call,
        // because grips move with the window and the zoom.
        return panel_->DrawItem(project_.Program->IndexOfWindow(panel_->SelectedWindow()))
            ->Selecter()->Grips()[grip].center();
    }
    // Presses at from, visits every point of path and releases at the last one. Each point is a
    // separate motion, so a path of two points checks that the steps add up. An empty path is a
    // click in place.
    void Drag(const QPoint &from, const QList<QPoint> &path)
    {
        QTest::mousePress(panel_, Qt::LeftButton, {}, from);
        for (const QPoint &to : path)
            QTest::mouseMove(panel_, to);
        QTest::mouseRelease(panel_, Qt::LeftButton, {}, path.isEmpty() ? from : path.last());
    }

    // Declared before host_ on purpose: members are destroyed in reverse order, so the panel goes
    // while the project whose events it follows is still alive. A project local to a test dies
    // before the panel does, which is why such tests end with SetItems(nullptr, nullptr, nullptr).
    TLayoutProject project_;
    QScrollArea host_;
    TWindowEditPanel *panel_ = nullptr;
    QList<int> picks_;
};

TEST_F(WindowEditPanelTest, SizesItselfToTheScreenAtTheZoomPlusAMargin)
{
    // Without a program there is no margin either: the panel is empty, not 5 x 5.
    EXPECT_EQ(panel_->size(), QSize(0, 0));
    EXPECT_EQ(panel_->Zoom(), 100);
    Show();
    EXPECT_EQ(panel_->ScreenWidth(), 1000);
    // The margin of 5 is not scaled: 1000 x 600 gives 1005 x 605 at zoom 100, and 400 + 5 by 240 +
    // 5 at zoom 40.
    EXPECT_EQ(panel_->size(), QSize(1005, 605));
    panel_->SetZoom(40);
    EXPECT_EQ(panel_->size(), QSize(405, 245));
    panel_->SetItems(nullptr, nullptr, nullptr);
    EXPECT_EQ(panel_->size(), QSize(0, 0));
    EXPECT_EQ(panel_->ScreenWidth(), 0);
}

TEST_F(WindowEditPanelTest, ClickPicksTheTopmostWindowAndTheEmptyScreenPicksTheProgram)
{
    project_.AddWindow(0, 0, 500, 300);
    project_.AddWindow(100, 100, 400, 200);
    Show();
    panel_->SetZoom(50);
    // At zoom 50 the panel point (100, 60) is (200, 120) on the screen, which lies in both
    // windows; the one with the higher index is on top and wins.
    QTest::mouseClick(panel_, Qt::LeftButton, {}, At(100, 60));
    EXPECT_EQ(panel_->SelectedWindow(), project_.Program->GetWindow(1));
    EXPECT_TRUE(panel_->DrawItem(1)->GetSelected());
    EXPECT_FALSE(panel_->DrawItem(0)->GetSelected());
    // (20, 20) is (40, 40) on the screen, inside window 0 alone.
    QTest::mouseClick(panel_, Qt::LeftButton, {}, At(20, 20));
    EXPECT_EQ(panel_->SelectedWindow(), project_.Program->GetWindow(0));
    // (400, 250) is (800, 500) on the screen, outside both windows, so the pick carries the
    // program and no window.
    QTest::mouseClick(panel_, Qt::LeftButton, {}, At(400, 250));
    EXPECT_EQ(panel_->SelectedWindow(), nullptr);
    EXPECT_EQ(picks_, QList<int>({1, 0, -1}));
}

TEST_F(WindowEditPanelTest, DragMovesOnlyOutsideTheDeadZoneAndThenByTheWholeDistance)
{
    TWindowItem *window = project_.AddWindow(100, 100, 300, 200);
    Show();
    QTest::mousePress(panel_, Qt::LeftButton, {}, At(150, 150));
    // Offsets of 3 across and 5 down from the press stay within the dead zone, so a click with an
    // unsteady hand does not shift the window.
    QTest::mouseMove(panel_, At(153, 150));
    QTest::mouseMove(panel_, At(150, 155));
    EXPECT_EQ(window->Rect(), (TWindowRect{100, 100, 300, 200}));
    // The pixels spent inside the zone are not lost: 6 pixels from the press move the window by 6,
    // from 100 to 106, and not by the part beyond the zone.
    QTest::mouseMove(panel_, At(156, 150));
    EXPECT_EQ(window->Rect(), (TWindowRect{106, 100, 306, 200}));
    // Once out of the zone every motion counts, however small.
    QTest::mouseMove(panel_, At(157, 149));
    EXPECT_EQ(window->Rect(), (TWindowRect{107, 99, 307, 199}));
    QTest::mouseRelease(panel_, Qt::LeftButton, {}, At(157, 149));
    // The release ends the drag, so a later motion without a button leaves the rectangle alone.
    QTest::mouseMove(panel_, At(190, 190));
    EXPECT_EQ(window->Rect(), (TWindowRect{107, 99, 307, 199}));
}

TEST_F(WindowEditPanelTest, DragTurnsPanelPixelsIntoScreenPixelsTowardsZero)
{
    TWindowItem *window = project_.AddWindow(400, 300, 600, 400);
    Show();
    panel_->SetZoom(40);  // the window lies at (160, 120)-(240, 160)
    // 7 panel pixels to the left are -17.5 screen pixels: -17.
    Drag(At(200, 140), {At(193, 140)});
    // -7 x 100 / 40 = -17.5, cut to -17: the left edge goes from 400 to 383 and the right one from
    // 600 to 583. Both edges get the same whole number, so rounding cannot change the window's
    // size.
    EXPECT_EQ(window->Rect(), (TWindowRect{383, 300, 583, 400}));
    // Bounds are the scaled edges: 383 x 40 / 100 = 153.
    EXPECT_EQ(panel_->DrawItem(0)->Bounds(), QRect(QPoint(153, 120), QPoint(232, 159)));
    // The same rule vertically: -9 x 100 / 40 = -22.5, cut to -22, takes the top from 300 to 278.
    Drag(At(200, 140), {At(200, 131)});
    EXPECT_EQ(window->Rect(), (TWindowRect{383, 278, 583, 378}));
}

TEST_F(WindowEditPanelTest, DragStopsAtTheScreenEdgesAndKeepsTheSize)
{
    TWindowItem *window = project_.AddWindow(10, 580, 110, 590);
    Show();
    // The motion is (-20, +15). The left edge would reach -10 and is held at 0; the top would
    // reach 595 and is held at 590, where the bottom meets 600. Each axis is limited on its own.
    Drag(At(50, 585), {At(30, 600)});
    EXPECT_EQ(window->Rect(), (TWindowRect{0, 590, 100, 600}));
    // The pointer ends far outside the screen. The limits are the screen's size less the window's:
    // 1000 - 100 = 900 for the left edge, and 590 - 595 = -5 becomes 0 for the top.
    Drag(At(50, 595), {At(1500, 0)});
    EXPECT_EQ(window->Rect(), (TWindowRect{900, 0, 1000, 10}));
}

// One row for each grip, with the cursor it shows and the rectangle it leaves behind. The start is
// always {200, 100, 400, 300}; at zoom 50 the motion of (+20, +10) panel pixels is (+40, +20) on
// the screen.
struct GripCase {
    // Grips are numbered row by row: 0 to 2 along the top from the left, 3 and 4 at the left and
    // right middle, 5 to 7 along the bottom. This number is also the first argument of
    // TWindowSelecter::Resize.
    int grip;
    Qt::CursorShape cursor;
    TWindowRect after;  // moved by (+20, +10) panel pixels at zoom 50
};

TEST_F(WindowEditPanelTest, EachGripMovesItsEdgesAndShowsItsCursor)
{
    const GripCase cases[] = {
        {0, Qt::SizeFDiagCursor, {240, 120, 400, 300}}, {1, Qt::SizeVerCursor, {200, 120, 400, 300}},
        {2, Qt::SizeBDiagCursor, {200, 120, 440, 300}}, {3, Qt::SizeHorCursor, {240, 100, 400, 300}},
        {4, Qt::SizeHorCursor, {200, 100, 440, 300}},   {5, Qt::SizeBDiagCursor, {240, 100, 400, 320}},
        {6, Qt::SizeVerCursor, {200, 100, 400, 320}},   {7, Qt::SizeFDiagCursor, {200, 100, 440, 320}},
    };
    TWindowItem *window = project_.AddWindow(200, 100, 400, 300);
    Show(window);
    panel_->SetZoom(50);
    for (const GripCase &c : cases) {
        // Every case starts from the same rectangle, and it has to be restored before Grip() is
        // read, since the grips of the previous case lie elsewhere.
        window->SetRect(TWindowRect{200, 100, 400, 300});
        const QPoint grip = Grip(c.grip);
        // A motion with no button pressed is enough to set the cursor; it follows the grip under
        // the pointer.
        QTest::mouseMove(panel_, grip);
        EXPECT_EQ(panel_->cursor().shape(), c.cursor) << "grip " << c.grip;
        // In two steps: the grip follows the edge, so each applies its own motion.
        Drag(grip, {grip + QPoint(8, 4), grip + QPoint(20, 10)});
        EXPECT_EQ(window->Rect(), c.after) << "grip " << c.grip;
        // A grip travels along an axis only if one of its edges did. Grip 1 moves the top edge
        // alone, so it goes down by 10 panel pixels and not sideways; a corner grip goes by both.
        EXPECT_EQ(Grip(c.grip), grip + QPoint(c.after.Left != 200 || c.after.Right != 400 ? 20 : 0,
                                               c.after.Top != 100 || c.after.Bottom != 300 ? 10 : 0))
            << "grip " << c.grip;
    }
    // Well inside the selected window and away from its grips, the cursor must fall back to the
    // arrow rather than keep the shape of the last grip.
    QTest::mouseMove(panel_, At(150, 100));
    EXPECT_EQ(panel_->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WindowEditPanelTest, ResizingKeepsEightPixelsAndStaysOnTheScreen)
{
    TWindowItem *window = project_.AddWindow(100, 100, 110, 200);
    Show(window);
    const QPoint left = Grip(3);
    // The left edge would go from 100 to 105 and leave a width of 5; it stops at 102, where 110 -
    // 102 = 8. The moved edge gives way and the opposite one stays put.
    Drag(left, {left + QPoint(5, 0)});
    EXPECT_EQ(window->Rect(), (TWindowRect{102, 100, 110, 200}));
    const QPoint top = Grip(1);
    // 100 - 150 = -50 is held at 0. Unlike a move, a resize holds the dragged edge alone, so the
    // window grows to the limit and the bottom stays at 200.
    Drag(top, {top + QPoint(0, -150)});
    EXPECT_EQ(window->Rect(), (TWindowRect{102, 0, 110, 200}));
    const QPoint corner = Grip(7);
    // A corner is limited on both axes at once, here to the screen's 1000 x 600.
    Drag(corner, {corner + QPoint(2000, 2000)});
    EXPECT_EQ(window->Rect(), (TWindowRect{102, 0, 1000, 600}));
    // The static form takes the grip, the rectangle, the motion and the screen's size, all in
    // screen pixels. The bottom would go to 120 - 30 = 90, above the top, and stops at 100 + 8 =
    // 108.
    EXPECT_EQ(TWindowSelecter::Resize(6, TWindowRect{0, 100, 50, 120}, 0, -30, 1000, 600),
              (TWindowRect{0, 100, 50, 108}));
}

// One nudge with the rectangle before and after it. The method is held as a member pointer, so a
// single loop covers the four directions. For each there is a free move and one already at the
// edge, where the window must neither move nor shrink.
struct NudgeCase {
    const char *name;
    void (TWindowEditPanel::*nudge)();
    TWindowRect before;
    TWindowRect after;
};

TEST_F(WindowEditPanelTest, NudgesMoveOnePixelWhileTheEdgeStaysOnTheScreen)
{
    const NudgeCase cases[] = {
        {"left", &TWindowEditPanel::NudgeLeft, {10, 10, 20, 20}, {9, 10, 19, 20}},
        {"left at 0", &TWindowEditPanel::NudgeLeft, {0, 10, 20, 20}, {0, 10, 20, 20}},
        {"right", &TWindowEditPanel::NudgeRight, {10, 10, 20, 20}, {11, 10, 21, 20}},
        {"right at the edge", &TWindowEditPanel::NudgeRight, {900, 10, 1000, 20}, {900, 10, 1000, 20}},
        {"up", &TWindowEditPanel::NudgeUp, {10, 10, 20, 20}, {10, 9, 20, 19}},
        {"up at 0", &TWindowEditPanel::NudgeUp, {10, 0, 20, 20}, {10, 0, 20, 20}},
        {"down", &TWindowEditPanel::NudgeDown, {10, 10, 20, 20}, {10, 11, 20, 21}},
        {"down at the edge", &TWindowEditPanel::NudgeDown, {10, 500, 20, 600}, {10, 500, 20, 600}},
    };
    // The first rectangle does not matter; each case sets its own before the nudge.
    TWindowItem *window = project_.AddWindow(0, 0, 1, 1);
    Show(window);
    for (const NudgeCase &c : cases) {
        window->SetRect(c.before);
        // Not `(panel_->*c.nudge)()`: GCC 12 with -fsanitize=undefined reads the
        // fixture's address there from a slot it fills only for virtual functions.
        std::invoke(c.nudge, panel_);
        EXPECT_EQ(window->Rect(), c.after) << c.name;
    }
}

TEST_F(WindowEditPanelTest, ArrowAndCommandKeysActWhenThePanelHasTheFocus)
{
    TWindowItem *window = project_.AddWindow(10, 10, 20, 20);
    Show(window);
    // The clicks below add up to (+1 - 1, +2 - 1), so the window ends one pixel lower and in the
    // same column.
    panel_->setFocus();
    QTest::keyClick(panel_, Qt::Key_Right);
    QTest::keyClick(panel_, Qt::Key_Down);
    QTest::keyClick(panel_, Qt::Key_Down);
    QTest::keyClick(panel_, Qt::Key_Left);
    QTest::keyClick(panel_, Qt::Key_Up);
    EXPECT_EQ(window->Rect(), (TWindowRect{10, 11, 20, 21}));
    QTest::keyClick(panel_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(model::TClipboardController::GetClipboardKind(), model::TClipboardKind::Window);
    // The paste adds the copy at the end of the program, with the rectangle of its source and no
    // offset.
    QTest::keyClick(panel_, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(project_.Program->GetWindowCount(), 2);
    EXPECT_EQ(project_.Program->GetWindow(1)->Rect(), (TWindowRect{10, 11, 20, 21}));
    // The program already has windows, so Insert adds the 100 x 100 square and not one that covers
    // the screen.
    QTest::keyClick(panel_, Qt::Key_Insert);
    ASSERT_EQ(project_.Program->GetWindowCount(), 3);
    EXPECT_EQ(project_.Program->GetWindow(2)->Rect(), (TWindowRect{0, 0, 100, 100}));
    QTest::keyClick(panel_, Qt::Key_Delete);
    EXPECT_EQ(project_.Program->GetWindowCount(), 2);
    EXPECT_EQ(panel_->SelectedWindow(), nullptr);
    // Only the Ctrl state counts: a plain X does nothing.
    panel_->SetItems(project_.Region(), project_.Program, project_.Program->GetWindow(0));
    // Window 0 has just been selected again, because Delete cleared the selection. Without that,
    // the plain X would have nothing to remove and the check would prove nothing.
    QTest::keyClick(panel_, Qt::Key_X);
    EXPECT_EQ(project_.Program->GetWindowCount(), 2);
    QTest::keyClick(panel_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(project_.Program->GetWindowCount(), 1);
}

TEST_F(WindowEditPanelTest, TilesColumnsAndRowsAtTheNearestPixelHalvesToEven)
{
    project_.AddWindow(0, 0, 10, 10);
    project_.AddWindow(0, 0, 10, 10);
    project_.AddWindow(0, 0, 10, 10);
    Show();
    // 0 tiles into columns and 1 into rows. The inner edges 333.33 and 666.67 round to 333 and
    // 667, so the middle column is one pixel wider. Neighbours share an edge, which leaves no gap
    // and no overlap.
    panel_->TileWindows(0);
    EXPECT_EQ(project_.Program->GetWindow(0)->Rect(), (TWindowRect{0, 0, 333, 600}));
    EXPECT_EQ(project_.Program->GetWindow(1)->Rect(), (TWindowRect{333, 0, 667, 600}));
    EXPECT_EQ(project_.Program->GetWindow(2)->Rect(), (TWindowRect{667, 0, 1000, 600}));
    panel_->TileWindows(1);
    EXPECT_EQ(project_.Program->GetWindow(1)->Rect(), (TWindowRect{0, 200, 1000, 400}));
    // A tiny screen whose height does not divide by four, so that an edge falls exactly on a half.
    TLayoutProject odd(10, 5);
    for (int i = 0; i < 4; ++i)
        odd.AddWindow(0, 0, 1, 1);
    panel_->SetItems(odd.Region(), odd.Program, nullptr);
    // Rows of 5 / 4 = 1.25: the edges 1.25, 2.5 and 3.75 round to 1, 2 (half to even) and 4.
    panel_->TileWindows(1);
    EXPECT_EQ(odd.Program->GetWindow(0)->Rect(), (TWindowRect{0, 0, 10, 1}));
    EXPECT_EQ(odd.Program->GetWindow(1)->Rect(), (TWindowRect{0, 1, 10, 2}));
    EXPECT_EQ(odd.Program->GetWindow(2)->Rect(), (TWindowRect{0, 2, 10, 4}));
    // The heights come out as 1, 1, 2 and 1, which add up to the full 5: edges are rounded, not
    // heights, so the last row still ends at the screen's bottom.
    EXPECT_EQ(odd.Program->GetWindow(3)->Rect(), (TWindowRect{0, 4, 10, 5}));
    // odd is destroyed when this body ends, before the panel, so the panel must let go of it
    // first.
    panel_->SetItems(nullptr, nullptr, nullptr);
}

TEST_F(WindowEditPanelTest, MaximizeCoversTheScreen)
{
    TWindowItem *window = project_.AddWindow(10, 10, 20, 20);
    Show(window);
    panel_->MaximizeSelectedWindows();
    EXPECT_EQ(window->Rect(), (TWindowRect{0, 0, 1000, 600}));
    // The draw item has followed the model's change event; SetItems was not called again.
    EXPECT_EQ(panel_->DrawItem(0)->Bounds(), QRect(0, 0, 1000, 600));
}

TEST_F(WindowEditPanelTest, NewWindowsCoverTheScreenFirstAndThenAHundredPixelSquare)
{
    // With no program shown there is nothing to add a window to, and the call returns null instead
    // of throwing.
    EXPECT_EQ(panel_->NewWindow(), nullptr);
    Show();
    // The program is empty at this point, which is what makes the window cover the screen.
    TWindowItem *first = panel_->NewWindow();
    EXPECT_EQ(first->Rect(), (TWindowRect{0, 0, 1000, 600}));
    EXPECT_EQ(first->FilterType(), TWindowItem::kAllKinds);
    EXPECT_EQ(panel_->NewWindow()->Rect(), (TWindowRect{0, 0, 100, 100}));
    ASSERT_EQ(panel_->DrawItemCount(), 2);
    EXPECT_EQ(panel_->DrawItem(1)->Window(), project_.Program->GetWindow(1));
    // A screen narrower than 100 pixels. It gets a window first, so that the next one takes the
    // square's path; the square is then cut to 64 x 100, each side on its own.
    TLayoutProject small(64, 120);
    small.AddWindow(0, 0, 64, 120);
    panel_->SetItems(small.Region(), small.Program, nullptr);
    EXPECT_EQ(panel_->NewWindow()->Rect(), (TWindowRect{0, 0, 64, 100}));
    panel_->SetItems(nullptr, nullptr, nullptr);
}

TEST_F(WindowEditPanelTest, MoveWidowUpGoesTowardsTheEndAndTheDrawItemsFollow)
{
    TWindowItem *a = project_.AddWindow(0, 0, 10, 10);
    TWindowItem *b = project_.AddWindow(0, 0, 20, 20);
    TWindowItem *c = project_.AddWindow(0, 0, 30, 30);
    Show(a);
    // Up means a higher index, which is nearer the top of the stack when windows overlap.
    panel_->MoveSelectedWindowsUp();
    EXPECT_EQ(project_.Program->IndexOfWindow(a), 1);
    panel_->MoveSelectedWindowsUp();
    // This one finds the window already last, at index 2, and must leave it there.
    panel_->MoveSelectedWindowsUp();
    EXPECT_EQ(project_.Program->IndexOfWindow(a), 2);
    panel_->MoveSelectedWindowsDown();
    EXPECT_EQ(project_.Program->IndexOfWindow(a), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel_->DrawItem(i)->Window(), project_.Program->GetWindow(i));
    // The order is now b, a, c: a has passed both others and come back one place.
    EXPECT_EQ(project_.Program->GetWindow(0), b);
    EXPECT_EQ(project_.Program->GetWindow(2), c);
    // Moves from elsewhere reach the panel as well.
    project_.Program->MoveWindow(2, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(panel_->DrawItem(i)->Window(), project_.Program->GetWindow(i));
}

TEST_F(WindowEditPanelTest, DeletingTheSelectedWindowClearsTheSelectionAndClosesThePreview)
{
    TWindowItem *a = project_.AddWindow(0, 0, 500, 300);
    TWindowItem *b = project_.AddWindow(500, 0, 1000, 300);
    AddPlay(b, QStringLiteral("b1"));
    Show(b);
    // The preview has to be open before the deletion, or its closing below would not be seen.
    panel_->UpdatePreview(b, {b->GetPlay(0)});
    ASSERT_NE(panel_->Preview(), nullptr);
    int told = 0;
    panel_->OnSelectedWindowDeleted = [&](QObject *) { ++told; };
    EXPECT_TRUE(panel_->DeleteSelectedWindows());
    EXPECT_EQ(project_.Program->GetWindowCount(), 1);
    EXPECT_EQ(panel_->SelectedWindow(), nullptr);
    EXPECT_EQ(panel_->Preview(), nullptr);
    EXPECT_EQ(told, 1);
    // Nothing is selected any more, so the second call reports false and removes nothing.
    EXPECT_FALSE(panel_->DeleteSelectedWindows());
    ASSERT_EQ(panel_->DrawItemCount(), 1);
    EXPECT_EQ(panel_->DrawItem(0)->Window(), a);
    // Deleting another window keeps the selection.
    Show(a);
    project_.AddWindow(0, 0, 10, 10);
    // The deletion goes through the model, not the panel. The panel must compare the deleted
    // window with its selection, and neither clear the selection nor call OnSelectedWindowDeleted
    // for another one.
    project_.Program->DeleteWindow(1);
    EXPECT_EQ(panel_->SelectedWindow(), a);
    EXPECT_EQ(told, 1);
}

TEST_F(WindowEditPanelTest, EventsOfAnotherProgramAreRefused)
{
    project_.AddWindow(0, 0, 10, 10);
    Show();
    TLayoutProject other;
    TWindowItem *stranger = other.AddWindow(0, 0, 10, 10);
    // The handlers are called by hand with a sender the panel does not show. It must refuse them:
    // the index counts in the other program and would touch the wrong draw item here.
    EXPECT_THROW(project_.Program->OnWindowAdded2(other.Program, other.Program, 0), workspace::EWindowEditError);
    EXPECT_THROW(project_.Program->GetWindow(0)->OnChange2(stranger, stranger), workspace::EWindowEditError);
    try {
        project_.Program->OnWindowDeleted2(other.Program, other.Program, 0);
        FAIL() << "no error";
    } catch (const workspace::EWindowEditError &e) {
        EXPECT_EQ(e.Message(), "Wrong program item.");
    }
    // Showing no program lets go of this one's events.
    panel_->SetItems(nullptr, nullptr, nullptr);
    // The same calls that threw above now pass, which shows that the panel no longer listens to
    // this program or its window.
    EXPECT_NO_THROW(project_.Program->OnWindowAdded2(other.Program, other.Program, 0));
    EXPECT_NO_THROW(project_.Program->GetWindow(0)->OnChange2(stranger, stranger));
}

// --- Drops --------------------------------------------------------------------

class WindowEditDropTest : public WindowEditPanelTest {
protected:
    // Builds what a file manager offers: a list of local file URLs. The drag events keep only a
    // pointer to the data, so the caller holds the result until they have been handled.
    std::unique_ptr<QMimeData> Files(const QStringList &paths)
    {
        auto mime = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        mime->setUrls(urls);
        return mime;
    }
    // The action the panel chose, or IgnoreAction when it refused.
    Qt::DropAction Over(const QPoint &at, const QMimeData &mime, Qt::DropActions offered)
    {
        // An enter comes before each move, as in a real drag. The answer is read from the move,
        // whose point and offered actions are the same.
        QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(panel_, &enter);
        QDragMoveEvent move(at, offered, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(panel_, &move);
        return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    Qt::DropAction Drop(const QPoint &at, const QMimeData &mime, Qt::DropActions offered)
    {
        // Sends the drop alone. Its answer comes from its own point and offered actions, not from
        // an earlier Over().
        QDropEvent drop(at, offered, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(panel_, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
};

TEST_F(WindowEditDropTest, FilesLandOnTheLastWindowStrictlyContainingThePointAsALink)
{
    project_.AddWindow(0, 0, 500, 300);
    project_.AddWindow(100, 100, 200, 200);
    Show();
    QStringList dropped;
    panel_->OnDropFiles = [&](QObject *, const QStringList &files) { dropped = files; };
    const auto mime = Files({"/media/a.jpg", "/media/b.avi"});
    const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    // The point is inside both windows, so the later one takes the files. Hovering also selects
    // it, which shows the user where they will land.
    EXPECT_EQ(Over(QPoint(150, 150), *mime, all), Qt::LinkAction);
    EXPECT_EQ(panel_->SelectedWindow(), project_.Program->GetWindow(1));
    // The edge of the upper window is not inside it.
    EXPECT_EQ(Over(QPoint(100, 150), *mime, all), Qt::LinkAction);
    EXPECT_EQ(panel_->SelectedWindow(), project_.Program->GetWindow(0));
    // x = 0 is the left edge of window 0 and so outside it as well; no window is left and the
    // panel refuses.
    EXPECT_EQ(Over(QPoint(0, 150), *mime, all), Qt::IgnoreAction);
    EXPECT_EQ(Over(QPoint(700, 150), *mime, all), Qt::IgnoreAction);
    // A source that offers no link is copied from, never moved from.
    EXPECT_EQ(Over(QPoint(150, 150), *mime, Qt::CopyAction | Qt::MoveAction), Qt::CopyAction);
    // After a move the source may delete its files, which the playlist would still point to, so a
    // source that offers nothing else is refused.
    EXPECT_EQ(Over(QPoint(150, 150), *mime, Qt::MoveAction), Qt::IgnoreAction);
    // The hover just before was refused; the drop is judged anew and accepted as a copy.
    EXPECT_EQ(Drop(QPoint(150, 150), *mime, Qt::CopyAction | Qt::MoveAction), Qt::CopyAction);
    EXPECT_EQ(dropped, QStringList({"/media/a.jpg", "/media/b.avi"}));
    dropped.clear();
    // A drop beside the windows must not reach OnDropFiles, so the cleared list stays empty.
    EXPECT_EQ(Drop(QPoint(700, 150), *mime, all), Qt::IgnoreAction);
    EXPECT_TRUE(dropped.isEmpty());
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    EXPECT_EQ(Over(QPoint(150, 150), text, all), Qt::IgnoreAction);
}

TEST_F(WindowEditDropTest, AnErrorOfTheDropShowsInTheErrorBox)
{
    project_.AddWindow(0, 0, 500, 300);
    Show();
    panel_->OnDropFiles = [](QObject *, const QStringList &) {
        throw platform::Exception(QStringLiteral("Cannot add these files."));
    };
    QString shown;
    // Has to be arranged before the drop: the box opens while the drop event is still being
    // handled.
    CloseMessageBox(&shown);
    const auto mime = Files({"/media/a.jpg"});
    EXPECT_EQ(Over(QPoint(50, 50), *mime, Qt::LinkAction), Qt::LinkAction);
    // The drop still counts as accepted although its handler threw. The exception is turned into
    // the box inside the event, since Qt does not support exceptions that leave an event handler.
    EXPECT_EQ(Drop(QPoint(50, 50), *mime, Qt::LinkAction), Qt::LinkAction);
    EXPECT_EQ(shown, "Cannot add these files.");
    EXPECT_TRUE(errors_.messages.isEmpty());
}

// --- Preview ------------------------------------------------------------------

TEST_F(WindowEditPanelTest, PreviewPlaysTheItemsOnceOverTheWindowWhileTheSettingIsOn)
{
    TWindowItem *window = project_.AddWindow(200, 100, 600, 400);
    const QList<model::TPlayItem *> plays = {AddPlay(window, "one"), AddPlay(window, "two")};
    Show(window);
    panel_->SetZoom(50);
    settings_->AutoPreviewSelectedItem = false;
    // The setting is read at each call: with the same window and items, this call opens nothing
    // and the one after the change opens the preview.
    panel_->UpdatePreview(window, plays);
    EXPECT_EQ(panel_->Preview(), nullptr);
    settings_->AutoPreviewSelectedItem = true;
    panel_->UpdatePreview(window, plays);
    ASSERT_NE(panel_->Preview(), nullptr);
    // The window's edges at zoom 50 are 100, 50, 300 and 200. QRect's second point is inclusive,
    // hence 299 and 199.
    EXPECT_EQ(panel_->Preview()->geometry(), QRect(QPoint(100, 50), QPoint(299, 199)));
    EXPECT_EQ(panel_->Preview()->ZoomPercent(), 50);
    EXPECT_TRUE(panel_->Preview()->isVisible());
    clock_.Advance(1000);
    clock_.Advance(1000);
    // The longer step leaves time for a repeat, which would add entries to the journal.
    clock_.Advance(5000);
    EXPECT_EQ(PlayJournal(), QStringList({"play one", "play two"}));
    EXPECT_EQ(panel_->Preview()->State(), preview::TPreviewState::Stopped);
    // Moves and resizes carry the preview along.
    panel_->MaximizeSelectedWindows();
    EXPECT_EQ(panel_->Preview()->geometry(), QRect(0, 0, 500, 300));
    // An empty list closes the preview even though the window is still selected.
    panel_->UpdatePreview(window, {});
    EXPECT_EQ(panel_->Preview(), nullptr);
}

TEST_F(WindowEditPanelTest, PreviewClosesOnZoomTemplateAndAnotherWindow)
{
    TWindowItem *a = project_.AddWindow(0, 0, 500, 300);
    TWindowItem *b = project_.AddWindow(500, 0, 1000, 300);
    const QList<model::TPlayItem *> plays = {AddPlay(a, "a1")};
    Show(a);
    panel_->UpdatePreview(a, plays);
    ASSERT_NE(panel_->Preview(), nullptr);
    // The zoom is 100 already, so nothing changes and the preview stays open.
    panel_->SetZoom(100);
    EXPECT_NE(panel_->Preview(), nullptr);
    panel_->SetZoom(60);
    EXPECT_EQ(panel_->Preview(), nullptr);
    panel_->UpdatePreview(a, plays);
    panel_->UpdatePreview(b, {AddPlay(b, "b1")});
    ASSERT_NE(panel_->Preview(), nullptr);
    EXPECT_EQ(panel_->Preview()->WindowItem(), b);
    // The first stop comes from the change to zoom 60 and the second from the switch to b. A
    // preview is stopped before the next one plays, so two never run together.
    EXPECT_EQ(PlayJournal(), QStringList({"play a1", "stop", "play a1", "stop", "play b1"}));
}

TEST_F(WindowEditPanelTest, DraggingThePreviewMovesItsWindow)
{
    TWindowItem *window = project_.AddWindow(100, 100, 400, 300);
    Show(window);
    panel_->UpdatePreview(window, {AddPlay(window, "p")});
    ASSERT_NE(panel_->Preview(), nullptr);
    QWidget *player = panel_->Preview()->Player();
    ASSERT_NE(player, nullptr);
    // The preview covers the window, so the mouse reaches the player and not the panel. Points are
    // relative to the player, which itself moves along with the window.
    QTest::mousePress(player, Qt::LeftButton, {}, QPoint(50, 50));
    // 4 pixels are within the dead zone, which holds for drags on the preview too.
    QTest::mouseMove(player, QPoint(54, 50));
    EXPECT_EQ(window->Rect(), (TWindowRect{100, 100, 400, 300}));
    // (+20, -10) from the press leaves the zone and moves the window by the whole distance, from
    // (100, 100) to (120, 90).
    QTest::mouseMove(player, QPoint(70, 40));
    QTest::mouseRelease(player, Qt::LeftButton, {}, QPoint(70, 40));
    EXPECT_EQ(window->Rect(), (TWindowRect{120, 90, 420, 290}));
    EXPECT_EQ(panel_->Preview()->geometry(), QRect(QPoint(120, 90), QPoint(419, 289)));
    // The drag moves the window without making a pick.
    EXPECT_TRUE(picks_.isEmpty());
}

// --- Picture ------------------------------------------------------------------

TEST_F(WindowEditPanelTest, PaintsTheScreenGridWindowsGripsAndStar)
{
    TLayoutProject project(400, 240);
    // Eight small windows take the indices 0 to 7. The selected one then has index 8, the ninth
    // letter, and the main window index 9.
    const int letters = 9;
    for (int i = 0; i < letters - 1; ++i)
        project.AddWindow(10 + 20 * i, 150, 28 + 20 * i, 170);
    TWindowItem *selected = project.AddWindow(20, 20, 180, 120);
    TWindowItem *main = project.AddWindow(200, 20, 380, 120);
    main->SetMainWindow(true);
    panel_->SetItems(project.Region(), project.Program, selected);
    const QImage picture = panel_->grab().toImage();
    SaveGrab(picture, QStringLiteral("window_edit_panel"));
    EXPECT_EQ(picture.size(), QSize(405, 245));
    // The screen, its dots every 8 pixels, and white beyond it.
    EXPECT_EQ(Pixel(picture, 1, 200), QColor(38, 38, 38));
    EXPECT_EQ(Pixel(picture, 8, 200), QColor(105, 105, 105));
    EXPECT_EQ(Pixel(picture, 392, 232), QColor(105, 105, 105));
    // The dots lie over the screen's caption too.
    EXPECT_EQ(Pixel(picture, 8, 8), QColor(105, 105, 105));
    EXPECT_EQ(Pixel(picture, 16, 16), QColor(105, 105, 105));
    EXPECT_EQ(Pixel(picture, 9, 8), QColor(38, 38, 38));
    EXPECT_EQ(Pixel(picture, 402, 100), QColor(Qt::white));
    EXPECT_EQ(Pixel(picture, 100, 242), QColor(Qt::white));
    // The selected window (index 8: colours of index 3) and the main window
    // (index 9: colours of index 4) with its star; the grey outline.
    EXPECT_EQ(Pixel(picture, 100, 100), QColor(251, 214, 172));
    EXPECT_EQ(Pixel(picture, 300, 100), QColor(249, 188, 247));
    // The star's centre lies 26 pixels in from the window's right edge and 26 below its top.
    EXPECT_EQ(Pixel(picture, 380 - 26, 20 + 26), QColor(255, 255, 0));
    EXPECT_EQ(Pixel(picture, 300, 20), QColor(130, 130, 130));
    // The right edge 380 is exclusive, so the outline's last column is 379.
    EXPECT_EQ(Pixel(picture, 379, 100), QColor(130, 130, 130));
    EXPECT_EQ(Pixel(picture, 15, 165), QColor(104, 145, 235));
    // Captions stay inside their windows: below the small ones lies the screen.
    for (int x = 10; x < 170; ++x) {
        // Row 175 is 5 pixels below the small windows, which end at 170. A caption running out of
        // its window would leave another colour here.
        const QColor below = Pixel(picture, x, 175);
        ASSERT_TRUE(below == QColor(38, 38, 38) || below == QColor(105, 105, 105)) << x;
    }
    EXPECT_EQ(Pixel(picture, 35, 165), QColor(211, 96, 93));
    // The grips of the selected window, over the windows and the screen.
    for (const QPoint corner : {QPoint(20, 20), QPoint(100, 20), QPoint(180, 70), QPoint(180, 120)})
        EXPECT_EQ(Pixel(picture, corner.x() - 3, corner.y() - 3), QColor(233, 129, 24));
    // The left middle grip is centred on (20, 70), halfway between the top 20 and the bottom 120.
    EXPECT_EQ(Pixel(picture, 17, 72), QColor(233, 129, 24));
    // A ninth window shows the letter "I" in the colours of index 3.
    EXPECT_EQ(TWindowDrawItem::Colours(8, false).Brush, QColor(246, 168, 83));

    // The picture follows the model: the main window moves down, and the
    // selection goes to it.
    main->SetRect(TWindowRect{200, 130, 380, 230});
    panel_->SetItems(project.Region(), project.Program, main);
    const QImage after = panel_->grab().toImage();
    SaveGrab(after, QStringLiteral("window_edit_panel_after"));
    // The place the main window has left shows the bare screen again.
    EXPECT_EQ(Pixel(after, 300, 100), QColor(38, 38, 38));
    EXPECT_EQ(Pixel(after, 300, 200), QColor(249, 223, 250));
    EXPECT_EQ(Pixel(after, 100, 100), QColor(246, 168, 83));
    // A grip covered this corner of the old selection; now the window's unselected colour shows
    // through to the edge.
    EXPECT_EQ(Pixel(after, 178, 118), QColor(246, 168, 83));
    EXPECT_EQ(Pixel(after, 197, 127), QColor(233, 129, 24));
    EXPECT_EQ(Pixel(after, 380 - 26, 130 + 26), QColor(255, 255, 0));
    panel_->SetItems(nullptr, nullptr, nullptr);
}

TEST_F(WindowEditPanelTest, GridSpacingFollowsTheZoom)
{
    TLayoutProject project(400, 240);
    panel_->SetItems(project.Region(), project.Program, nullptr);
    panel_->SetZoom(20);
    QImage picture = panel_->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(85, 53));
    // At zoom 20 the dots would stand 8 x 20 / 100 = 1.6 pixels apart and run together, so none
    // are drawn. The loop covers the whole 80 x 48 screen without the margin.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_NE(Pixel(picture, x, y), QColor(105, 105, 105)) << x << ", " << y;
    panel_->SetZoom(40);
    picture = panel_->grab().toImage();
    // At zoom 40 the spacing is 3.2 pixels: a dot falls on column 3 and none on column 4.
    EXPECT_EQ(Pixel(picture, 3, 90), QColor(105, 105, 105));
    EXPECT_EQ(Pixel(picture, 4, 90), QColor(38, 38, 38));
    panel_->SetZoom(400);
    picture = panel_->grab(QRect(0, 200, 100, 100)).toImage();
    // At zoom 400 the spacing is 32 pixels, and 64 = 2 x 32. The grab starts at row 200, so its
    // row 56 is row 256 = 8 x 32 of the panel.
    EXPECT_EQ(Pixel(picture, 64, 56), QColor(105, 105, 105));
    EXPECT_EQ(Pixel(picture, 63, 56), QColor(38, 38, 38));
    SaveGrab(picture, QStringLiteral("window_edit_panel_400"));
    panel_->SetItems(nullptr, nullptr, nullptr);
}

// Needs no panel, since the points are static and relative to the star's centre. Outer points at
// radius 16 alternate with inner ones at radius 8, and y grows downwards, so the tip is at -16.
// The third outer point has index 4, because the inner points are counted as well.
TEST(WindowDrawItemTest, StarHasItsFirstPointBottomLeftAndItsThirdStraightUp)
{
    const QPolygon &star = TWindowDrawItem::StarPoints();
    ASSERT_EQ(star.size(), 10);
    // 16 sin 36 = 9.40, 16 cos 36 = 12.94; 8 sin 72 = 7.61, 8 cos 72 = 2.47.
    EXPECT_EQ(star[0], QPoint(-9, 13));
    EXPECT_EQ(star[1], QPoint(-8, 2));
    EXPECT_EQ(star[4], QPoint(0, -16));
    EXPECT_EQ(star[9], QPoint(0, 8));
}

}  // namespace
}  // namespace workspacetest
