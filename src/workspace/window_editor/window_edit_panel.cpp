/*
 * Shows the windows of one program as scaled draw items and keeps them in step with the model.
 * User input runs through the mouse, drop and command helpers to the draw items or the model, and
 * the notifier's changes come back through HandleModelChange to update bounds and repaint.
 * DrawItems_ follows the order of the program's windows, which decides both stacking and the index
 * used by the model's events. The panel does not select by itself: DoSelect reports to the owner,
 * who answers with SetItems. Region_, Program_ and SelectedWindow_ are plain pointers that the
 * panel does not own.
 */
#include "workspace/window_editor/window_edit_panel.h"

#include "core/config_manager.h"
#include "core/ui/shown_errors.h"
#include "model/program_item.h"
#include "model/project_notifier.h"
#include "model/region_item.h"
#include "preview/preview_window_form.h"
#include "workspace/commands/window_template_commands.h"
#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_errors.h"
#include "workspace/window_editor/window_zoom.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace workspace {

using model::TProgramItem;
using model::TWindowItem;
using model::TWindowRect;

namespace {

// Added to the scaled screen's width and height: a scaled width of 400 makes the panel 405 wide,
// with the extra space at the right and bottom.
constexpr int kMargin = 5;

}  // namespace

TWindowEditPanel::TWindowEditPanel(model::TProjectNotifier &Notifier, QWidget *parent,
                                   const preview::TPreviewServices &Services)
    : QWidget(parent),
      Notifier_(Notifier),
      Canvas_(*this),
      Mouse_(*this),
      Drop_(*this),
      Preview_(*this, Services),
      Commands_([this](TWindowItem &Window, const TWindowRect &Rect) { ApplyRect(Window, Rect); })
{
    // Model changes arrive here whatever caused them, so the handlers also serve edits made
    // outside this panel.
    connect(&Notifier_, &model::TProjectNotifier::Changed, this, &TWindowEditPanel::HandleModelChange);
    setObjectName(QStringLiteral("WindowEditPanel"));
    // Paint covers the whole client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    // Without tracking, Qt sends motions only while a button is held, and the cursor could not
    // change over the grips.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    resize(0, 0);
    Canvas_.MakeGridTiles();
    // The preview covers the window it shows, so its mouse events are passed on as presses with a
    // null item. The error wrapper keeps exceptions out of the preview's event code; the release
    // needs none, as it only clears fields.
    Preview_.OnMouseDown = [this](Qt::MouseButton Button, int X, int Y) {
        core::RunHandlingErrors([&] { HandleItemMouseDown(nullptr, Button, X, Y); });
    };
    Preview_.OnMouseMove = [this](int X, int Y) {
        core::RunHandlingErrors([&] { HandleItemMouseMove(Mouse_.LeftHeld(), X, Y); });
    };
    Preview_.OnMouseUp = [this] { HandleItemMouseUp(); };
}

TWindowEditPanel::~TWindowEditPanel()
{
    // QObject would drop the connection only in its own destructor, after DrawItems_ and the
    // helpers are gone. Disconnecting first keeps a late change from reaching a half-destroyed
    // panel.
    disconnect(&Notifier_, nullptr, this, nullptr);
}

// --- Items ------------------------------------------------------------------

void TWindowEditPanel::SetItems(model::TRegionItem *Region, TProgramItem *Program, TWindowItem *Window)
{
    Region_ = Region;
    // A new program rebuilds all draw items; the same program keeps them, so that a change of
    // selection alone does not interrupt a drag.
    if (Program != Program_) {
        DrawItems_.clear();
        // The mouse keeps a plain pointer to the pressed draw item, which the clearing above has
        // just destroyed, so it must be reset before it handles another event.
        Mouse_.Reset();
        Drop_.Reset();
        Program_ = Program;
        if (Program_)
            Notifier_.Follow(*Program_);
        UpdateScreenSize();
        CreateDrawItems();
        // The draw items are new, so the old selection is forgotten; the comparison below then
        // marks the item of a non-null Window even if the same window was selected before.
        SelectedWindow_ = nullptr;
    }
    if (Window != SelectedWindow_) {
        SelectedWindow_ = Window;
        for (const auto &item : DrawItems_)
            item->SetSelected(item->Window() == Window);
        // The pressed grip is only an index into the selected item's grips. Kept across a change
        // of selection, it would resize the newly selected window.
        Mouse_.ReleaseGrip();
    }
    InvalidateArea(rect());
}

// Creates the items in the program's window order, so that an index in a model event also finds
// the draw item.
void TWindowEditPanel::CreateDrawItems()
{
    if (!Program_)
        return;
    for (int i = 0; i < Program_->GetWindowCount(); ++i)
        DrawItems_.push_back(std::make_unique<TWindowDrawItem>(Program_->GetWindow(i), this));
}

void TWindowEditPanel::HandleModelChange(const model::TChangeEvent &Change)
{
    using TKind = model::TChangeEvent::TKind;
    // Events of the program itself concern its list of windows; other kinds of change from it are
    // ignored here, and none of them goes on to the window branch.
    if (Program_ && Change.Source == Program_) {
        if (Change.Kind == TKind::ChildAdded)
            HandleWindowAdded(Change.Sender, Change.Item, Change.Index);
        else if (Change.Kind == TKind::ChildDeleted)
            HandleWindowDeleted(Change.Sender, Change.Item, Change.Index);
        else if (Change.Kind == TKind::ChildMoved)
            HandleWindowMoved(Change.Sender, Change.Item, Change.Index, Change.NewIndex);
        return;
    }
    // The cast gives null for sources that are no window, and the lookup leaves out windows of
    // other programs, which the shared notifier may also report.
    auto *window = dynamic_cast<TWindowItem *>(Change.Source);
    if (Change.Kind == TKind::Changed && window && FindDrawItem(window))
        HandleWindowChange(Change.Sender, Change.Item);
}

void TWindowEditPanel::UpdateScreenSize()
{
    // Without a program the size is zero, so the panel shrinks to nothing. The template command
    // also gets this method as its callback, to take over a changed screen size.
    if (Program_) {
        model::TRegionScreenProperty screen;
        Program_->GetScreenProperty(screen);
        ScreenWidth_ = screen.ScreenWidth;
        ScreenHeight_ = screen.ScreenHeight;
    } else {
        ScreenWidth_ = 0;
        ScreenHeight_ = 0;
    }
    ResizeToScreen();
    InvalidateArea(rect());
}

void TWindowEditPanel::ResizeToScreen()
{
    if (!Program_) {
        resize(0, 0);
        return;
    }
    resize(TWindowZoom::ToPanel(ScreenWidth_, Zoom_) + kMargin, TWindowZoom::ToPanel(ScreenHeight_, Zoom_) + kMargin);
}

void TWindowEditPanel::SetZoom(int Percent)
{
    if (Percent == Zoom_)
        return;
    // The new zoom is stored first because the steps below compute their sizes from it. The
    // preview was started at the old zoom and is closed, not rescaled; UpdatePreview has to start
    // it again.
    Zoom_ = Percent;
    ResizeToScreen();
    Canvas_.MakeGridTiles();
    for (const auto &item : DrawItems_)
        item->UpdateBounds();
    FreePreview();
    InvalidateArea(rect());
}

QRect TWindowEditPanel::ScaledRect(const TWindowRect &Rect) const
{
    // Right and Bottom lie just outside the window while QRect's corner points lie inside it,
    // hence the minus 1: edges scaled to 0 and 100 give the points 0 and 99, a width of 100.
    // Scaling edges instead of sizes lets two windows that share an edge still meet without a gap.
    return QRect(QPoint(TWindowZoom::ToPanel(Rect.Left, Zoom_), TWindowZoom::ToPanel(Rect.Top, Zoom_)),
                 QPoint(TWindowZoom::ToPanel(Rect.Right, Zoom_) - 1, TWindowZoom::ToPanel(Rect.Bottom, Zoom_) - 1));
}

TWindowDrawItem *TWindowEditPanel::FindDrawItem(const TWindowItem *Window) const
{
    for (const auto &item : DrawItems_)
        if (item->Window() == Window)
            return item.get();
    return nullptr;
}

TWindowDrawItem *TWindowEditPanel::SelectedDrawItem() const
{
    return SelectedWindow_ ? FindDrawItem(SelectedWindow_) : nullptr;
}

// --- Model events -----------------------------------------------------------

void TWindowEditPanel::CheckProgram(model::TItem *Program) const
{
    // Guards the handlers that index DrawItems_ or read Program_: an event for another program, or
    // with none shown, throws instead of changing the wrong items.
    if (!Program_ || Program != Program_)
        throw EWindowEditError(QStringLiteral("Wrong program item."));
}

void TWindowEditPanel::HandleWindowAdded(model::TItem *, model::TItem *Program, int Index)
{
    CheckProgram(Program);
    DrawItems_.push_back(std::make_unique<TWindowDrawItem>(Program_->GetWindow(Index), this));
}

void TWindowEditPanel::HandleWindowDeleted(model::TItem *, model::TItem *Program, int Index)
{
    CheckProgram(Program);
    if (Index < 0 || Index >= DrawItemCount())
        return;
    // The window pointer is taken now because erasing the entry destroys the draw item, while the
    // checks further down still need to compare the window.
    TWindowDrawItem *item = DrawItem(Index);
    TWindowItem *window = item->Window();
    // The letters of the windows after it change.
    UpdateItems(Index, DrawItemCount() - 1);
    // Both helpers compare the item's address, and the mouse also asks whether it is selected, so
    // they must be told while it still exists.
    Mouse_.Forget(*item);
    Drop_.Forget(*item);
    DrawItems_.erase(DrawItems_.begin() + Index);
    if (Preview() && Preview()->WindowItem() == window)
        FreePreview();
    if (window == SelectedWindow_) {
        // The window is freed right after this event: nothing may keep it.
        SelectedWindow_ = nullptr;
        // Losing the selected window closes the preview whichever window it shows. The selection
        // is already null, so the owner's callback finds no trace of the window in the panel.
        FreePreview();
        if (OnSelectedWindowDeleted)
            OnSelectedWindowDeleted(this);
    }
}

void TWindowEditPanel::HandleWindowMoved(model::TItem *, model::TItem *Program, int CurIndex, int NewIndex)
{
    CheckProgram(Program);
    if (CurIndex < 0 || CurIndex >= DrawItemCount() || NewIndex < 0 || NewIndex >= DrawItemCount())
        return;
    // NewIndex counts positions after the removal: moving 0 to 2 in A B C D gives B C A D. Only
    // the items between the two positions change places, so only 0 to 2 are repainted.
    auto item = std::move(DrawItems_[static_cast<std::size_t>(CurIndex)]);
    DrawItems_.erase(DrawItems_.begin() + CurIndex);
    DrawItems_.insert(DrawItems_.begin() + NewIndex, std::move(item));
    UpdateItems(std::min(CurIndex, NewIndex), std::max(CurIndex, NewIndex));
}

void TWindowEditPanel::HandleWindowChange(model::TItem *, model::TItem *Window)
{
    // The cast is unchecked; HandleModelChange calls this only after it has found the source to be
    // a window with a draw item.
    auto *window = static_cast<TWindowItem *>(Window);
    CheckProgram(window->Program());
    if (TWindowDrawItem *item = FindDrawItem(window))
        item->UpdateBounds();
    RefreshMainMarks();
}

void TWindowEditPanel::RefreshMainMarks()
{
    // Compares what each item last painted with the model's present answer, so that a main mark
    // that moved from one window to another is repainted on both.
    for (const auto &item : DrawItems_)
        if (item->PaintedAsMain() != item->Window()->IsMainWindow())
            InvalidateArea(item->Area());
}

void TWindowEditPanel::UpdateItems(int First, int Last)
{
    // Last is included, and both ends are limited to the existing items, so an empty list or a
    // range that is too wide does no harm.
    for (int i = std::max(First, 0); i <= Last && i < DrawItemCount(); ++i)
        InvalidateArea(DrawItem(i)->Area());
}

// --- Commands ---------------------------------------------------------------

TWindowLayoutTarget TWindowEditPanel::Target() const
{
    // Built anew for each command, so that it carries the current selection and screen size;
    // either pointer may be null.
    return TWindowLayoutTarget{Program_, SelectedWindow_, ScreenWidth_, ScreenHeight_};
}

void TWindowEditPanel::ApplyRect(TWindowItem &Window, const TWindowRect &Rect)
{
    // Commands change a rectangle through the draw item, the same way as the mouse does. A window
    // without a draw item in this panel is left as it is.
    if (TWindowDrawItem *item = FindDrawItem(&Window))
        item->ApplyRect(Rect);
}

TWindowItem *TWindowEditPanel::NewWindow() { return Commands_.NewWindow(Program_); }

bool TWindowEditPanel::DeleteSelectedWindows() { return Commands_.DeleteWindow(Target()); }

void TWindowEditPanel::MoveSelectedWindowsUp() { Commands_.MoveWindowUp(Target()); }

void TWindowEditPanel::MoveSelectedWindowsDown() { Commands_.MoveWindowDown(Target()); }

void TWindowEditPanel::NudgeLeft() { Commands_.NudgeLeft(Target()); }

void TWindowEditPanel::NudgeRight() { Commands_.NudgeRight(Target()); }

void TWindowEditPanel::NudgeUp() { Commands_.NudgeUp(Target()); }

void TWindowEditPanel::NudgeDown() { Commands_.NudgeDown(Target()); }

void TWindowEditPanel::MaximizeSelectedWindows() { Commands_.Maximize(Target()); }

void TWindowEditPanel::TileWindows(int Direction) { Commands_.Tile(Target(), Direction); }

void TWindowEditPanel::ApplyTemplate(const QString &FileName)
{
    if (!Region_ || !Program_)
        return;
    TWindowTemplateCommands::ApplyTemplate(*Region_, *Program_, FileName, [this] { UpdateScreenSize(); });
    // The template may have changed the windows and the screen, so a running preview no longer
    // fits and is closed.
    FreePreview();
}

void TWindowEditPanel::SaveTemplate(const QString &FileName)
{
    if (!Region_ || !Program_)
        return;
    TWindowTemplateCommands::SaveTemplate(*Region_, *Program_, FileName);
}

void TWindowEditPanel::CopySelectedWindows(bool Cut) { Commands_.CopyWindows(Target(), Cut); }

void TWindowEditPanel::Paste() { Commands_.Paste(Target()); }

// --- Preview ----------------------------------------------------------------

void TWindowEditPanel::UpdatePreview(TWindowItem *Window, const QList<model::TPlayItem *> &Plays)
{
    // This comes before the setting is read, so a preview of another window closes even when
    // automatic previews are off. With the setting off, a preview already open for the same window
    // stays as it is.
    if (Preview_.Form() && Preview_.Form()->WindowItem() != Window)
        FreePreview();
    if (!Window || Plays.isEmpty()) {
        FreePreview();
        return;
    }
    if (!core::ConfigManager || !core::ConfigManager->AutoPreviewSelectedItem)
        return;
    Preview_.Play(Window, Plays, Zoom_, ScaledRect(Window->Rect()));
}

void TWindowEditPanel::MovePreview(TWindowItem *Window, const TWindowRect &Rect)
{
    Preview_.Move(Window, ScaledRect(Rect));
}

void TWindowEditPanel::FreePreview()
{
    // The mouse is told only if a preview was really closed, since that ends a drag which began on
    // it.
    if (Preview_.Close())
        Mouse_.PreviewClosed();
}

// --- Painting ---------------------------------------------------------------

void TWindowEditPanel::InvalidateArea(const QRect &Area)
{
    // The canvas must learn of the stale area as well as Qt: update() alone only schedules a paint
    // event. Qt joins several such requests into one, so calling this once per item is cheap.
    Canvas_.Invalidate(Area);
    update(Area);
}

void TWindowEditPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    Canvas_.Paint(painter, event->region());
}

// --- Mouse ------------------------------------------------------------------

TWindowDrawItem *TWindowEditPanel::ItemAt(const QPoint &Point) const
{
    // Searched from the end because later windows lie on top; where windows overlap, the last one
    // gets the press.
    for (int i = DrawItemCount() - 1; i >= 0; --i)
        if (DrawItem(i)->Bounds().contains(Point))
            return DrawItem(i);
    return nullptr;
}

TWindowDrawItem *TWindowEditPanel::DropItemAt(const QPoint &Point) const
{
    for (int i = DrawItemCount() - 1; i >= 0; --i) {
        const QRect bounds = DrawItem(i)->Bounds();
        // Unlike ItemAt, this leaves out the left and top edge pixels: with left 10 and width 5, x
        // from 11 to 14 hits and 10 misses, while a press at 10 would hit.
        if (bounds.left() < Point.x() && Point.x() < bounds.left() + bounds.width() && bounds.top() < Point.y() &&
            Point.y() < bounds.top() + bounds.height())
            return DrawItem(i);
    }
    return nullptr;
}

void TWindowEditPanel::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    core::RunHandlingErrors([&] { Mouse_.Press(at, event->button()); });
}

void TWindowEditPanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // A motion event names no single button, so the set of held buttons is tested instead.
    const bool left = event->buttons() & Qt::LeftButton;
    core::RunHandlingErrors([&] { Mouse_.Move(at, left); });
}

// The release of any button ends the gesture, even if the left one is still held.
void TWindowEditPanel::mouseReleaseEvent(QMouseEvent *) { Mouse_.Release(); }

void TWindowEditPanel::HandleItemMouseDown(TWindowDrawItem *Item, Qt::MouseButton Button, int X, int Y)
{
    Mouse_.ItemDown(Item, Button, X, Y);
}

void TWindowEditPanel::HandleItemMouseMove(bool LeftHeld, int X, int Y) { Mouse_.ItemMove(LeftHeld, X, Y); }

void TWindowEditPanel::HandleItemMouseUp() { Mouse_.ItemUp(); }

void TWindowEditPanel::DoSelect(TWindowItem *Window)
{
    // Only reports the choice. SelectedWindow_ stays unchanged until the owner calls SetItems, and
    // a null Window stands for the program itself.
    if (OnSelect)
        OnSelect(this, Program_, Window);
}

void TWindowEditPanel::DoDropFiles(const QStringList &Files)
{
    if (OnDropFiles)
        OnDropFiles(this, Files);
}

// --- Keys -------------------------------------------------------------------

void TWindowEditPanel::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Set before the commands run, so a command that throws still counts as handled and its key
    // does not go on to the parent widget.
    bool handled = true;
    core::RunHandlingErrors([&] {
        switch (event->key()) {
        case Qt::Key_Insert:
            NewWindow();
            break;
        case Qt::Key_Delete:
            DeleteSelectedWindows();
            break;
        case Qt::Key_X:
            // The letters are commands only together with Ctrl; a plain X, C or V is passed on.
            if (ctrl)
                CopySelectedWindows(true);
            else
                handled = false;
            break;
        case Qt::Key_C:
            if (ctrl)
                CopySelectedWindows(false);
            else
                handled = false;
            break;
        case Qt::Key_V:
            if (ctrl)
                Paste();
            else
                handled = false;
            break;
        case Qt::Key_Left:
            NudgeLeft();
            break;
        case Qt::Key_Up:
            NudgeUp();
            break;
        case Qt::Key_Right:
            NudgeRight();
            break;
        case Qt::Key_Down:
            NudgeDown();
            break;
        default:
            handled = false;
        }
    });
    // The base class ignores the event, which lets Qt offer the key to the parent widgets.
    if (!handled)
        QWidget::keyPressEvent(event);
}

// --- Drops ------------------------------------------------------------------

void TWindowEditPanel::dragEnterEvent(QDragEnterEvent *event) { Drop_.Enter(*event); }

void TWindowEditPanel::dragMoveEvent(QDragMoveEvent *event) { Drop_.Move(*event); }

void TWindowEditPanel::dragLeaveEvent(QDragLeaveEvent *) { Drop_.Leave(); }

// The drop helper keeps state between the drag events, which is why SetItems resets it and a
// deleted window's draw item is forgotten there too.
void TWindowEditPanel::dropEvent(QDropEvent *event) { Drop_.Drop(*event); }

}  // namespace workspace
