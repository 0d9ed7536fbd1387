#include "workspace/window_editor/window_edit_panel.h"

#include "core/config_manager.h"
#include "core/date_time_text.h"
#include "core/ui/file_drops.h"
#include "core/ui/message_box.h"
#include "core/ui/shown_errors.h"
#include "model/clipboard_controller.h"
#include "model/program_item.h"
#include "model/project_notifier.h"
#include "model/region_item.h"
#include "preview/preview_window_form.h"
#include "workspace/window_editor/window_draw_item.h"
#include "workspace/window_editor/window_edit_errors.h"
#include "workspace/window_editor/window_selecter.h"
#include "workspace/window_editor/window_template_commands.h"
#include "workspace/window_editor/window_zoom.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace workspace {

using model::TProgramItem;
using model::TWindowItem;
using model::TWindowRect;

namespace {

const QColor kScreenColour(38, 38, 38);
const QColor kDotColour(105, 105, 105);
const QColor kCaptionColour(65, 65, 65);
constexpr int kMargin = 5;
constexpr int kDeadZone = 5;
constexpr int kTileWidth = 256;
// Panels up to this many pixels (16 MB) keep their picture.
constexpr qint64 kCachePixels = 4 * 1024 * 1024;

QFont ScreenCaptionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(40);  // 30 points at 96 dots per inch
    font.setBold(true);
    return font;
}

}  // namespace

TWindowEditPanel::TWindowEditPanel(model::TProjectNotifier &Notifier, QWidget *parent,
                                   const preview::TPreviewServices &Services)
    : QWidget(parent), Notifier_(Notifier), Services_(Services)
{
    connect(&Notifier_, &model::TProjectNotifier::Changed, this, &TWindowEditPanel::HandleModelChange);
    setObjectName(QStringLiteral("WindowEditPanel"));
    // Paint covers the whole client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    resize(0, 0);
    MakeGridTiles();
}

TWindowEditPanel::~TWindowEditPanel()
{
    disconnect(&Notifier_, nullptr, this, nullptr);
    delete Preview_;
}

// --- Items ------------------------------------------------------------------

void TWindowEditPanel::SetItems(model::TRegionItem *Region, TProgramItem *Program, TWindowItem *Window)
{
    Region_ = Region;
    if (Program != Program_) {
        DrawItems_.clear();
        PressedItem_ = nullptr;
        DropItem_ = nullptr;
        Dragging_ = false;
        PressedGrip_ = -1;
        Program_ = Program;
        if (Program_)
            Notifier_.Follow(*Program_);
        UpdateScreenSize();
        CreateDrawItems();
        SelectedWindow_ = nullptr;
    }
    if (Window != SelectedWindow_) {
        SelectedWindow_ = Window;
        for (const auto &item : DrawItems_)
            item->SetSelected(item->Window() == Window);
        PressedGrip_ = -1;
    }
    InvalidateArea(rect());
}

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
    if (Program_ && Change.Source == Program_) {
        if (Change.Kind == TKind::ChildAdded)
            HandleWindowAdded(Change.Sender, Change.Item, Change.Index);
        else if (Change.Kind == TKind::ChildDeleted)
            HandleWindowDeleted(Change.Sender, Change.Item, Change.Index);
        else if (Change.Kind == TKind::ChildMoved)
            HandleWindowMoved(Change.Sender, Change.Item, Change.Index, Change.NewIndex);
        return;
    }
    auto *window = dynamic_cast<TWindowItem *>(Change.Source);
    if (Change.Kind == TKind::Changed && window && FindDrawItem(window))
        HandleWindowChange(Change.Sender, Change.Item);
}

void TWindowEditPanel::UpdateScreenSize()
{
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
    Zoom_ = Percent;
    ResizeToScreen();
    MakeGridTiles();
    for (const auto &item : DrawItems_)
        item->UpdateBounds();
    FreePreview();
    InvalidateArea(rect());
}

QRect TWindowEditPanel::ScaledRect(const TWindowRect &Rect) const
{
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
    TWindowDrawItem *item = DrawItem(Index);
    TWindowItem *window = item->Window();
    // The letters of the windows after it change.
    UpdateItems(Index, DrawItemCount() - 1);
    if (PressedItem_ == item) {
        PressedItem_ = nullptr;
        Dragging_ = false;
    }
    if (DropItem_ == item)
        DropItem_ = nullptr;
    if (item->GetSelected())
        PressedGrip_ = -1;
    DrawItems_.erase(DrawItems_.begin() + Index);
    if (Preview_ && Preview_->WindowItem() == window)
        FreePreview();
    if (window == SelectedWindow_) {
        // The window is freed right after this event: nothing may keep it.
        SelectedWindow_ = nullptr;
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
    auto item = std::move(DrawItems_[static_cast<std::size_t>(CurIndex)]);
    DrawItems_.erase(DrawItems_.begin() + CurIndex);
    DrawItems_.insert(DrawItems_.begin() + NewIndex, std::move(item));
    UpdateItems(std::min(CurIndex, NewIndex), std::max(CurIndex, NewIndex));
}

void TWindowEditPanel::HandleWindowChange(model::TItem *, model::TItem *Window)
{
    auto *window = static_cast<TWindowItem *>(Window);
    CheckProgram(window->Program());
    if (TWindowDrawItem *item = FindDrawItem(window))
        item->UpdateBounds();
    RefreshMainMarks();
}

void TWindowEditPanel::RefreshMainMarks()
{
    for (const auto &item : DrawItems_)
        if (item->PaintedAsMain() != item->Window()->IsMainWindow())
            InvalidateArea(item->Area());
}

void TWindowEditPanel::UpdateItems(int First, int Last)
{
    for (int i = std::max(First, 0); i <= Last && i < DrawItemCount(); ++i)
        InvalidateArea(DrawItem(i)->Area());
}

// --- Commands ---------------------------------------------------------------

TWindowItem *TWindowEditPanel::NewWindow()
{
    if (!Program_)
        return nullptr;
    model::TRegionScreenProperty screen;
    Program_->GetScreenProperty(screen);
    TWindowRect rect{0, 0, screen.ScreenWidth, screen.ScreenHeight};
    if (Program_->GetWindowCount() > 0)
        rect = TWindowRect{0, 0, std::min(100, screen.ScreenWidth), std::min(100, screen.ScreenHeight)};
    return Program_->AddNewWindow(rect, TWindowItem::kAllKinds);
}

bool TWindowEditPanel::DeleteSelectedWindows()
{
    if (!Program_)
        return false;
    const int index = SelectedWindow_ ? Program_->IndexOfWindow(SelectedWindow_) : -1;
    if (index < 0)
        return false;
    Program_->DeleteWindow(index);
    return true;
}

void TWindowEditPanel::MoveSelectedWindowsUp()
{
    if (!Program_ || !SelectedWindow_)
        return;
    const int index = Program_->IndexOfWindow(SelectedWindow_);
    if (index >= 0 && index < Program_->GetWindowCount() - 1)
        Program_->MoveWindow(index, index + 1);
}

void TWindowEditPanel::MoveSelectedWindowsDown()
{
    if (!Program_ || !SelectedWindow_)
        return;
    const int index = Program_->IndexOfWindow(SelectedWindow_);
    if (index > 0)
        Program_->MoveWindow(index, index - 1);
}

void TWindowEditPanel::Nudge(int Dx, int Dy)
{
    TWindowDrawItem *item = SelectedDrawItem();
    if (!item)
        return;
    TWindowRect rect = SelectedWindow_->Rect();
    rect.Left += Dx;
    rect.Right += Dx;
    rect.Top += Dy;
    rect.Bottom += Dy;
    item->ApplyRect(rect);
}

void TWindowEditPanel::NudgeLeft()
{
    if (SelectedWindow_ && SelectedWindow_->Left() > 0)
        Nudge(-1, 0);
}

void TWindowEditPanel::NudgeRight()
{
    if (SelectedWindow_ && SelectedWindow_->Right() < ScreenWidth_)
        Nudge(1, 0);
}

void TWindowEditPanel::NudgeUp()
{
    if (SelectedWindow_ && SelectedWindow_->Top() > 0)
        Nudge(0, -1);
}

void TWindowEditPanel::NudgeDown()
{
    if (SelectedWindow_ && SelectedWindow_->Bottom() < ScreenHeight_)
        Nudge(0, 1);
}

void TWindowEditPanel::MaximizeSelectedWindows()
{
    if (TWindowDrawItem *item = SelectedDrawItem())
        item->ApplyRect(TWindowRect{0, 0, ScreenWidth_, ScreenHeight_});
}

void TWindowEditPanel::TileWindows(int Direction)
{
    if (!Program_ || DrawItems_.empty())
        return;
    const int n = DrawItemCount();
    // The list may change under a listener: tile the windows as they are now.
    std::vector<TWindowDrawItem *> items;
    for (const auto &item : DrawItems_)
        items.push_back(item.get());
    const double step = (Direction == 0 ? ScreenWidth_ : ScreenHeight_) / double(n);
    for (int i = 0; i < n; ++i) {
        const int from = int(core::RoundHalfEven(step * i));
        const int to = int(core::RoundHalfEven(step * (i + 1)));
        const TWindowRect rect = Direction == 0 ? TWindowRect{from, 0, to, ScreenHeight_}
                                                : TWindowRect{0, from, ScreenWidth_, to};
        items[static_cast<std::size_t>(i)]->ApplyRect(rect);
    }
}

void TWindowEditPanel::ApplyTemplate(const QString &FileName)
{
    if (!Region_ || !Program_)
        return;
    TWindowTemplateCommands::ApplyTemplate(*Region_, *Program_, FileName, [this] { UpdateScreenSize(); });
    FreePreview();
}

void TWindowEditPanel::SaveTemplate(const QString &FileName)
{
    if (!Region_ || !Program_)
        return;
    TWindowTemplateCommands::SaveTemplate(*Region_, *Program_, FileName);
}

void TWindowEditPanel::CopySelectedWindows(bool Cut)
{
    if (!Program_ || !SelectedWindow_)
        return;
    model::TClipboardController::CopyWindows({SelectedWindow_});
    if (Cut)
        DeleteSelectedWindows();
}

void TWindowEditPanel::Paste()
{
    if (!Program_)
        return;
    switch (model::TClipboardController::GetClipboardKind()) {
    case model::TClipboardKind::Window:
        model::TClipboardController::PasteWindows(*Program_);
        break;
    case model::TClipboardKind::Play:
        if (SelectedWindow_)
            model::TClipboardController::PastePlays(*SelectedWindow_);
        break;
    default:
        break;
    }
}

// --- Preview ----------------------------------------------------------------

void TWindowEditPanel::UpdatePreview(TWindowItem *Window, const QList<model::TPlayItem *> &Plays)
{
    if (Preview_ && Preview_->WindowItem() != Window)
        FreePreview();
    if (!Window || Plays.isEmpty()) {
        FreePreview();
        return;
    }
    if (!core::ConfigManager || !core::ConfigManager->AutoPreviewSelectedItem)
        return;
    if (!Preview_) {
        Preview_ = new preview::TPreviewWindowForm(this, Zoom_, Window, Services_);
        Preview_->setGeometry(ScaledRect(Window->Rect()));
        Preview_->show();
        // The items play once; the preview then keeps showing the last.
        Preview_->OnLoop = [](QObject *, bool &Continue) { Continue = false; };
        Preview_->OnMouseDown = [this](QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
            core::RunHandlingErrors([&] { HandleItemMouseDown(nullptr, Button, X, Y); });
        };
        Preview_->OnMouseMove = [this](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
            core::RunHandlingErrors([&] { HandleItemMouseMove(LeftHeld_, X, Y); });
        };
        Preview_->OnMouseUp = [this](QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            HandleItemMouseUp();
        };
    }
    Preview_->PlayItems(Plays);
}

void TWindowEditPanel::MovePreview(TWindowItem *Window, const TWindowRect &Rect)
{
    if (Preview_ && Preview_->WindowItem() == Window)
        Preview_->setGeometry(ScaledRect(Rect));
}

void TWindowEditPanel::FreePreview()
{
    if (!Preview_)
        return;
    // The preview may be the one whose mouse event runs now: it goes once
    // that event is over.
    preview::TPreviewWindowForm *closing = Preview_;
    Preview_ = nullptr;
    closing->OnMouseDown = nullptr;
    closing->OnMouseMove = nullptr;
    closing->OnMouseUp = nullptr;
    closing->Stop();
    closing->hide();
    closing->deleteLater();
    if (!PressedItem_)
        Dragging_ = false;
}

// --- Painting ---------------------------------------------------------------

void TWindowEditPanel::MakeGridTiles()
{
    const int step = TWindowZoom::GridStep(Zoom_);
    Caption_ = QImage();
    CaptionKey_.clear();
    if (step <= 1) {
        GridTile_ = QPixmap();
        DotTile_ = QPixmap();
        return;
    }
    // Wide tiles, so that the fill copies long runs of pixels.
    const int columns = (kTileWidth + step - 1) / step;
    QImage grid(step * columns, step, QImage::Format_RGB32);
    grid.fill(kScreenColour);
    QImage dots(grid.size(), QImage::Format_ARGB32_Premultiplied);
    dots.fill(Qt::transparent);
    for (int column = 0; column < columns; ++column) {
        grid.setPixelColor(column * step, 0, kDotColour);
        dots.setPixelColor(column * step, 0, kDotColour);
    }
    GridTile_ = QPixmap::fromImage(grid);
    DotTile_ = QPixmap::fromImage(dots);
}

void TWindowEditPanel::FillScreen(QPainter &Painter, const QRect &Rect) const
{
    if (GridTile_.isNull())
        Painter.fillRect(Rect, kScreenColour);
    else
        Painter.fillRect(Rect, QBrush(GridTile_));
}

const QImage &TWindowEditPanel::Caption(QRect &Where)
{
    const int w = TWindowZoom::ToPanel(ScreenWidth_, Zoom_);
    const int h = TWindowZoom::ToPanel(ScreenHeight_, Zoom_);
    QString text = QStringLiteral("%1x%2").arg(ScreenWidth_).arg(ScreenHeight_);
    if (Zoom_ != 100)
        text += QStringLiteral("\nZoom: %1%").arg(Zoom_);
    const QRect box(QPoint(5, 3), QPoint(w - 1, h - 1));
    const QString key = text + QStringLiteral("@%1x%2").arg(w).arg(h);
    if (key != CaptionKey_) {
        CaptionKey_ = key;
        const QFont font = ScreenCaptionFont();
        CaptionRect_ = QFontMetrics(font).boundingRect(box, Qt::AlignLeft | Qt::AlignTop, text) & box;
        Caption_ = QImage();
        if (!CaptionRect_.isEmpty()) {
            // The caption on its piece of the screen, with the dots over it.
            Caption_ = QImage(CaptionRect_.size(), QImage::Format_RGB32);
            QPainter painter(&Caption_);
            painter.translate(-CaptionRect_.topLeft());
            FillScreen(painter, CaptionRect_);
            painter.setFont(font);
            painter.setPen(kCaptionColour);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
            if (!DotTile_.isNull())
                painter.fillRect(CaptionRect_, QBrush(DotTile_));
        }
    }
    Where = CaptionRect_;
    return Caption_;
}

void TWindowEditPanel::PaintBackground(QPainter &Painter, const QRect &Rect)
{
    const int w = TWindowZoom::ToPanel(ScreenWidth_, Zoom_);
    const int h = TWindowZoom::ToPanel(ScreenHeight_, Zoom_);
    const QRect client = rect();
    Painter.fillRect(QRect(QPoint(w, 0), client.bottomRight()) & Rect, Qt::white);
    Painter.fillRect(QRect(QPoint(0, h), client.bottomRight()) & Rect, Qt::white);
    const QRect screen = QRect(0, 0, w, h) & Rect;
    if (screen.isEmpty())
        return;
    QRect where;
    const QImage &caption = Caption(where);
    const QRect captionPart = where & screen;
    if (captionPart.isEmpty()) {
        FillScreen(Painter, screen);
        return;
    }
    // The screen around the caption, in up to four bands, and the caption.
    const QRect bands[] = {
        QRect(QPoint(screen.left(), screen.top()), QPoint(screen.right(), captionPart.top() - 1)),
        QRect(QPoint(screen.left(), captionPart.bottom() + 1), QPoint(screen.right(), screen.bottom())),
        QRect(QPoint(screen.left(), captionPart.top()), QPoint(captionPart.left() - 1, captionPart.bottom())),
        QRect(QPoint(captionPart.right() + 1, captionPart.top()), QPoint(screen.right(), captionPart.bottom())),
    };
    for (const QRect &band : bands)
        if (!band.isEmpty())
            FillScreen(Painter, band);
    Painter.drawImage(captionPart.topLeft(), caption, captionPart.translated(-where.topLeft()));
}

void TWindowEditPanel::InvalidateArea(const QRect &Area)
{
    Dirty_ += Area & rect();
    update(Area);
}

void TWindowEditPanel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // A small panel keeps its picture: exposing it again is one copy, and a
    // change paints only its own area anew.
    const bool cached = qint64(width()) * height() <= kCachePixels && devicePixelRatioF() == 1;
    if (!cached) {
        Cache_ = QImage();
        Dirty_ = QRegion();
        PaintContent(painter, event->region());
        return;
    }
    if (Cache_.size() != size()) {
        Cache_ = QImage(size(), QImage::Format_RGB32);
        Dirty_ = rect();
    }
    if (!Dirty_.isEmpty()) {
        QPainter cachePainter(&Cache_);
        PaintContent(cachePainter, Dirty_);
        Dirty_ = QRegion();
    }
    for (const QRect &part : event->region())
        painter.drawImage(part.topLeft(), Cache_, part);
}

void TWindowEditPanel::PaintContent(QPainter &Painter, const QRegion &Region)
{
    // The screen in one fill per part, then the windows in list order (a
    // later one above an earlier one), then the grips over everything.
    if (Region.rectCount() == 1)
        Painter.setClipRect(Region.boundingRect());
    else
        Painter.setClipRegion(Region);
    for (const QRect &part : Region)
        PaintBackground(Painter, part);
    const QRect bounds = Region.boundingRect();
    for (int i = 0; i < DrawItemCount(); ++i) {
        const TWindowDrawItem &item = *DrawItems_[static_cast<std::size_t>(i)];
        if (item.Bounds().intersects(bounds))
            item.Paint(Painter, i);
    }
    if (TWindowDrawItem *selected = SelectedDrawItem())
        selected->Selecter()->Paint(Painter);
    Painter.setClipping(false);
}

// --- Mouse ------------------------------------------------------------------

TWindowDrawItem *TWindowEditPanel::ItemAt(const QPoint &Point) const
{
    for (int i = DrawItemCount() - 1; i >= 0; --i)
        if (DrawItem(i)->Bounds().contains(Point))
            return DrawItem(i);
    return nullptr;
}

TWindowDrawItem *TWindowEditPanel::DropItemAt(const QPoint &Point) const
{
    for (int i = DrawItemCount() - 1; i >= 0; --i) {
        const QRect bounds = DrawItem(i)->Bounds();
        if (bounds.left() < Point.x() && Point.x() < bounds.left() + bounds.width() && bounds.top() < Point.y() &&
            Point.y() < bounds.top() + bounds.height())
            return DrawItem(i);
    }
    return nullptr;
}

void TWindowEditPanel::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    core::RunHandlingErrors([&] {
        if (TWindowDrawItem *selected = SelectedDrawItem()) {
            TWindowSelecter *selecter = selected->Selecter();
            const int grip = selecter->GripAt(at);
            if (grip >= 0) {
                const QRect &bounds = selecter->Grips()[static_cast<std::size_t>(grip)];
                selecter->DownX = at.x() - bounds.left();
                selecter->DownY = at.y() - bounds.top();
                PressedGrip_ = grip;
                return;
            }
        }
        if (TWindowDrawItem *item = ItemAt(at)) {
            const QPoint inside = at - item->Bounds().topLeft();
            HandleItemMouseDown(item, event->button(), inside.x(), inside.y());
            return;
        }
        DoSelect(nullptr);
        FocusPanel();
    });
}

void TWindowEditPanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool left = event->buttons() & Qt::LeftButton;
    core::RunHandlingErrors([&] {
        if (PressedGrip_ >= 0) {
            if (left)
                HandleGripMove(at);
            return;
        }
        if (PressedItem_) {
            const QPoint inside = at - PressedItem_->Bounds().topLeft();
            HandleItemMouseMove(left, inside.x(), inside.y());
            return;
        }
        TWindowDrawItem *selected = SelectedDrawItem();
        const int grip = selected ? selected->Selecter()->GripAt(at) : -1;
        if (grip >= 0)
            setCursor(TWindowSelecter::Cursor(grip));
        else
            unsetCursor();
    });
}

void TWindowEditPanel::mouseReleaseEvent(QMouseEvent *)
{
    PressedGrip_ = -1;
    HandleItemMouseUp();
}

void TWindowEditPanel::HandleGripMove(const QPoint &Point)
{
    TWindowDrawItem *item = SelectedDrawItem();
    if (!item) {
        PressedGrip_ = -1;
        return;
    }
    TWindowSelecter *selecter = item->Selecter();
    const QRect &grip = selecter->Grips()[static_cast<std::size_t>(PressedGrip_)];
    const int dx = TWindowZoom::ToScreen(Point.x() - grip.left() - selecter->DownX, Zoom_);
    const int dy = TWindowZoom::ToScreen(Point.y() - grip.top() - selecter->DownY, Zoom_);
    item->ApplyRect(
        TWindowSelecter::Resize(PressedGrip_, item->Window()->Rect(), dx, dy, ScreenWidth_, ScreenHeight_));
}

void TWindowEditPanel::HandleItemMouseDown(TWindowDrawItem *Item, Qt::MouseButton Button, int X, int Y)
{
    PressedItem_ = Item;
    LeftHeld_ = Button == Qt::LeftButton;
    if (Item)
        DoSelect(Item->Window());
    DownX_ = X;
    DownY_ = Y;
    Dragging_ = true;
    Moved_ = false;
    FocusPanel();
}

void TWindowEditPanel::HandleItemMouseMove(bool LeftHeld, int X, int Y)
{
    if (!LeftHeld || !Dragging_)
        return;
    if (std::abs(X - DownX_) > kDeadZone || std::abs(Y - DownY_) > kDeadZone)
        Moved_ = true;
    if (!Moved_)
        return;
    TWindowDrawItem *item = SelectedDrawItem();
    if (!item)
        return;
    const TWindowRect &r = SelectedWindow_->Rect();
    int dx = TWindowZoom::ToScreen(X - DownX_, Zoom_);
    int dy = TWindowZoom::ToScreen(Y - DownY_, Zoom_);
    if (r.Right + dx > ScreenWidth_)
        dx = ScreenWidth_ - r.Right;
    if (r.Left + dx < 0)
        dx = -r.Left;
    if (r.Bottom + dy > ScreenHeight_)
        dy = ScreenHeight_ - r.Bottom;
    if (r.Top + dy < 0)
        dy = -r.Top;
    item->ApplyRect(TWindowRect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy});
}

void TWindowEditPanel::HandleItemMouseUp()
{
    Dragging_ = false;
    LeftHeld_ = false;
    PressedItem_ = nullptr;
}

void TWindowEditPanel::FocusPanel()
{
    // Inside the window editor the keys and its scoped shortcuts then reach
    // the panel.
    setFocus(Qt::MouseFocusReason);
}

void TWindowEditPanel::DoSelect(TWindowItem *Window)
{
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
    if (!handled)
        QWidget::keyPressEvent(event);
}

// --- Drops ------------------------------------------------------------------

void TWindowEditPanel::dragEnterEvent(QDragEnterEvent *event)
{
    if (core::LocalFiles(*event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    DropItem_ = nullptr;
    // Refused places are told in the moves that follow.
    core::AcceptLinkOrCopy(*event, true);
}

void TWindowEditPanel::dragMoveEvent(QDragMoveEvent *event)
{
    TWindowDrawItem *item = DropItemAt(event->position().toPoint());
    if (!core::AcceptLinkOrCopy(*event, item != nullptr)) {
        DropItem_ = nullptr;
        return;
    }
    // Picked once per window the drag enters, not on every motion.
    if (item != DropItem_) {
        DropItem_ = item;
        core::RunHandlingErrors([&] { DoSelect(item->Window()); });
    }
}

void TWindowEditPanel::dragLeaveEvent(QDragLeaveEvent *) { DropItem_ = nullptr; }

void TWindowEditPanel::dropEvent(QDropEvent *event)
{
    DropItem_ = nullptr;
    const QStringList files = core::LocalFiles(*event->mimeData());
    if (!core::AcceptLinkOrCopy(*event, !files.isEmpty() && DropItemAt(event->position().toPoint())))
        return;
    try {
        DoDropFiles(files);
    } catch (const std::exception &e) {
        core::ShowMessageBox(QString::fromUtf8(e.what()), core::mkError);
    }
}

}  // namespace workspace
