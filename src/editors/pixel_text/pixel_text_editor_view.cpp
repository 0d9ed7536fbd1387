/*
 * Shows a pixel-text document and edits it by keyboard, mouse and clipboard. Offsets, points and
 * lines are turned into positions by the document, using the same draw parameters as painting, and
 * Select then stores them and reports the selection. Typing, pasting and deleting ask the handlers
 * first, change the document, look the caret up again by offset and finally raise OnChange. Each
 * paint ends by reporting the extent of the text, from which the owner can set up scrolling.
 */
#include "editors/pixel_text/pixel_text_editor_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include <climits>

#include "core/clock_timer.h"
#include "editors/message_beep.h"
#include "editors/pixel_text/pixel_text_editor_errors.h"
#include "render/color_value.h"
#include "render/pixel_text_block.h"
#include "render/pixel_text_document.h"
#include "render/pixel_text_position_search_parameter.h"

namespace editors {

using render::TPixelTextPosition;
using render::TPixelTextPositionSearchParameter;

namespace {

constexpr QRgb kGuideColor = 0xC0C0C0;
constexpr int kCaretWidth = 1;

// One flash covers an on and an off phase, so the timer runs at half of it: 1000 ms gives 500. A
// flash time of 0 or less also gives 500.
int BlinkInterval()
{
    const int flash = QApplication::cursorFlashTime();
    return flash > 0 ? flash / 2 : 500;
}

}  // namespace

TPixelTextEditorView::TPixelTextEditorView(QWidget *parent, render::TPixelTextDocument *document)
    : QWidget(parent), document_(document)
{
    setObjectName("PixelTextEditorView");
    // The document has a single change handler, which this view takes over, so a second view on
    // the same document would replace it.
    document_->OnChange = [this](render::TPixelTextDocument *, int kind) { DocumentChange(kind); };
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Qt no longer erases the background, so paintEvent has to fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Both accessors share the same handlers, which tell selection and document apart by the
    // sender's address.
    for (TPixelTextEditorAttributes *accessor : {&selAttributes_, &docAttributes_}) {
        accessor->OnGetAttribute = [this](auto *sender, int kind, QVariant &value) { GetAttribute(sender, kind, value); };
        accessor->OnSetAttribute = [this](auto *sender, int kind, const QVariant &value) {
            SetAttribute(sender, kind, value);
        };
        accessor->OnGetText = [this](auto *sender, QString &text) { GetText(sender, text); };
        accessor->OnSetText = [this](auto *sender, const QString &text) { SetText(sender, text); };
    }
    menu_ = new QMenu(this);
    cut_ = menu_->addAction("Cut", this, &TPixelTextEditorView::CutToClipboard);
    cut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    copy_ = menu_->addAction("Copy", this, &TPixelTextEditorView::CopyToClipboard);
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    paste_ = menu_->addAction("Paste", this, &TPixelTextEditorView::PasteFromClipboard);
    paste_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    delete_ = menu_->addAction("Delete", this, &TPixelTextEditorView::DeleteSelection);
    delete_->setShortcut(QKeySequence(Qt::Key_Delete));
    // The keys act through keyPressEvent; the menu only shows them.
    for (QAction *action : menu_->actions())
        action->setShortcutContext(Qt::WidgetShortcut);
    blink_ = new core::TClockTimer(this);
    blink_->SetInterval(BlinkInterval());
    connect(blink_, &core::TClockTimer::Timeout, this, &TPixelTextEditorView::Blink);
    setGeometry(0, 0, 1, 1);
}

// The handler captures this view, so the document must not keep it after the view is gone. The
// document must still exist here.
TPixelTextEditorView::~TPixelTextEditorView() { document_->OnChange = nullptr; }

void TPixelTextEditorView::SetBackgroundColor(int color)
{
    backgroundColor_ = color;
    update();
}

// The origin is the place in the view where the text's own point (0, 0) falls; it turns negative
// as the text is scrolled.
void TPixelTextEditorView::SetOrigin(const QPoint &origin)
{
    origin_ = origin;
    update();
    UpdateCaret();
}

// Serves painting and searching alike, so a click is resolved with the scale, wrap width and
// alignment that are on screen.
render::TPixelTextDrawParameter TPixelTextEditorView::DrawParameter() const
{
    render::TPixelTextDrawParameter parameter;
    parameter.SetScale(scale_);
    parameter.SetWidth(width_);
    parameter.SetHeight(height_);
    parameter.SetVerticalAlign(verticalAlign_);
    parameter.SetDrawRect(QRect(origin_, QPoint(origin_.x() + width(), origin_.y() + height())));
    parameter.SetSelection(selStart_, selEnd_);
    return parameter;
}

void TPixelTextEditorView::FindByOffset(int offset, TPixelTextPosition &position)
{
    TPixelTextPositionSearchParameter search;
    search.SetOffset(offset);
    render::TPixelTextDrawParameter parameter = DrawParameter();
    document_->FindPosition(search, parameter, position);
}

void TPixelTextEditorView::FindByPoint(const QPoint &point, TPixelTextPosition &position)
{
    TPixelTextPositionSearchParameter search;
    // Turns view coordinates into text coordinates: x = 10 with an origin of -40 becomes 50.
    search.SetPoint(point - origin_);
    render::TPixelTextDrawParameter parameter = DrawParameter();
    document_->FindPosition(search, parameter, position);
}

// Looks up all three positions afresh, so calling it with unchanged offsets still renews lines,
// columns and caret points after the layout has changed.
void TPixelTextEditorView::SelectOffsets(int startOffset, int endOffset, int caretOffset)
{
    TPixelTextPosition start;
    TPixelTextPosition end;
    TPixelTextPosition caret;
    FindByOffset(startOffset, start);
    FindByOffset(endOffset, end);
    FindByOffset(caretOffset, caret);
    Select(start, end, caret);
}

// Passing one position three times collapses the selection to a caret. The start may lie behind
// the end when the selection was made backwards. Repaints happen only for what differs, but
// OnSelectionChange is raised even if nothing moved.
void TPixelTextEditorView::Select(const TPixelTextPosition &start, const TPixelTextPosition &end,
                                  const TPixelTextPosition &caret)
{
    if (!selStart_.SameAs(start) || !selEnd_.SameAs(end)) {
        selStart_.Assign(start);
        selEnd_.Assign(end);
        update();
    }
    if (!caret_.SameAs(caret)) {
        caret_.Assign(caret);
        UpdateCaret();
    }
    if (OnSelectionChange)
        OnSelectionChange(this);
}

// Every successful move collapses the selection at the new caret. Left and Right step by offset
// and so cross line ends, while the other keys search by line and column.
void TPixelTextEditorView::MoveCaret(int key)
{
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Left stops at 0 here; the upper end is left to the document's search.
        const int n = key == Qt::Key_Left ? std::max(caret_.Offset - 1, 0) : caret_.Offset + 1;
        SelectOffsets(n, n, n);
        return;
    }
    TPixelTextPositionSearchParameter search;
    if (key == Qt::Key_Up)
        search.SetLineColumn(caret_.Line - 1, caret_.Column);
    else if (key == Qt::Key_Down)
        search.SetLineColumn(caret_.Line + 1, caret_.Column);
    else if (key == Qt::Key_Home)
        search.SetLineColumn(caret_.Line, 0);
    else
        search.SetLineColumn(caret_.Line, INT_MAX);
    // The column INT_MAX used for the End key lies past any line end, so the search has to settle
    // on the last position of the line.
    TPixelTextPosition found;
    render::TPixelTextDrawParameter parameter = DrawParameter();
    document_->FindPosition(search, parameter, found);
    // Finding the caret's own line again means there is no line above or below; the selection is
    // then kept.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && found.Line == caret_.Line) {
        MessageBeep();
        return;
    }
    Select(found, found, found);
}

// Deletion is allowed unless a handler clears the flag. For a backwards selection the start offset
// passed here is greater than the end offset.
bool TPixelTextEditorView::AllowDeleting(int startOffset, int endOffset)
{
    bool allow = true;
    if (OnDeleting)
        OnDeleting(this, startOffset, endOffset, allow);
    return allow;
}

void TPixelTextEditorView::Changed()
{
    if (OnChange)
        OnChange(this);
}

// Replaces the selection, or inserts at the caret if there is none. Typing, pasting and setting
// the selection's text all come through here. If the handler refuses the deletion, the new text is
// dropped as well.
void TPixelTextEditorView::InsertText(const QString &text)
{
    TPixelTextPosition a;
    TPixelTextPosition b;
    a.Assign(selStart_);
    b.Assign(selEnd_);
    const TPixelTextPosition *at = &caret_;
    if (a.Compare(b) != 0) {
        if (!AllowDeleting(a.Offset, b.Offset))
            return;
        document_->DeleteRange(a, b);
        // Takes whichever end comes first in the text, as a selection can run either way.
        at = a.Compare(b) > 0 ? &a : &b;
    }
    TPixelTextPosition insertion;
    insertion.Assign(*at);
    // The handler may rewrite this copy. If it empties the text, only the deletion remains, and
    // OnChange is still raised.
    QString inserted = text;
    if (OnInserting)
        OnInserting(this, insertion.Offset, inserted);
    if (!inserted.isEmpty())
        document_->InsertText(insertion, inserted);
    // Counts the text as the handler left it: 3 characters inserted at offset 5 put the caret at
    // 8.
    const int n = insertion.Offset + int(inserted.size());
    SelectOffsets(n, n, n);
    Changed();
}

void TPixelTextEditorView::DeleteForward() { DeleteBesideCaret(1); }

void TPixelTextEditorView::DeleteBackward() { DeleteBesideCaret(-1); }

// With the caret at 5, a step of 1 deletes from 5 to 6 and leaves the caret at 5, while -1 deletes
// from 4 to 5 and moves it to 4.
void TPixelTextEditorView::DeleteBesideCaret(int step)
{
    TPixelTextPosition neighbour;
    FindByOffset(caret_.Offset + step, neighbour);
    // At either end of the text the search gives back the caret's own position, so there is
    // nothing to delete.
    if (neighbour.SameAs(caret_)) {
        MessageBeep();
        return;
    }
    const bool forward = step > 0;
    const int offset = forward ? caret_.Offset : neighbour.Offset;
    if (!AllowDeleting(offset, forward ? neighbour.Offset : caret_.Offset))
        return;
    TPixelTextPosition here;
    here.Assign(caret_);
    if (forward)
        document_->DeleteRange(here, neighbour);
    else
        document_->DeleteRange(neighbour, here);
    SelectOffsets(offset, offset, offset);
    Changed();
}

void TPixelTextEditorView::DeleteSelection()
{
    if (!HasSelection())
        return;
    if (!AllowDeleting(selStart_.Offset, selEnd_.Offset))
        return;
    TPixelTextPosition a;
    TPixelTextPosition b;
    a.Assign(selStart_);
    b.Assign(selEnd_);
    // The lower offset is where the text closes up, whichever way the selection was made.
    const int offset = std::min(a.Offset, b.Offset);
    document_->DeleteRange(a, b);
    SelectOffsets(offset, offset, offset);
    Changed();
}

// The text reaches the clipboard before the deletion is asked for, so a refused cut still works as
// a copy. An empty selection leaves the clipboard as it was.
void TPixelTextEditorView::CutToClipboard()
{
    const QString text = document_->GetRangeText(selStart_, selEnd_);
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    DeleteSelection();
}

void TPixelTextEditorView::CopyToClipboard()
{
    const QString text = document_->GetRangeText(selStart_, selEnd_);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TPixelTextEditorView::PasteFromClipboard() { InsertText(QGuiApplication::clipboard()->text()); }

// The actions are enabled afresh for each popup, because selection and clipboard may have changed
// since the last one.
void TPixelTextEditorView::PopupMenu(const QPoint &globalPoint)
{
    const bool selection = HasSelection();
    cut_->setEnabled(selection);
    copy_->setEnabled(selection);
    delete_->setEnabled(selection);
    paste_->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    menu_->popup(globalPoint);
}

// Kind 1 puts caret and selection back to offset 0; other kinds only repaint and leave the stored
// positions to the method that made the change.
void TPixelTextEditorView::DocumentChange(int kind)
{
    if (kind == 1)
        SelectOffsets(0, 0, 0);
    update();
}

// Value stays invalid when the position has no block, and the accessor then returns its type's
// default.
void TPixelTextEditorView::GetAttribute(TPixelTextEditorAttributes *sender, int kind, QVariant &value)
{
    if (sender == &docAttributes_)
        throw EPixelTextEditorError("Can not get attribute of the document.");
    const TPixelTextPosition *at = &selEnd_;
    TPixelTextPosition after;
    // A backwards selection: its first selected character lies after its end.
    if (selStart_.Compare(selEnd_) < 0) {
        // For a selection dragged from offset 8 back to 3 the end is 3, so the block is taken at
        // offset 4.
        FindByOffset(selEnd_.Offset + 1, after);
        at = &after;
    }
    if (const render::TPixelTextBlock *block = at->GetBlock())
        value = block->GetAttribute(kind);
}

void TPixelTextEditorView::SetAttribute(TPixelTextEditorAttributes *sender, int kind, const QVariant &value)
{
    if (sender == &docAttributes_) {
        // Null ends apply the attribute to the whole document.
        document_->SetAttribute(nullptr, nullptr, kind, value);
    } else {
        TPixelTextPosition a;
        TPixelTextPosition b;
        a.Assign(selStart_);
        b.Assign(selEnd_);
        document_->SetAttribute(&a, &b, kind, value);
    }
    // The offsets stay the same, but a new font or size can move the caret point and change its
    // height, so the positions are looked up again.
    SelectOffsets(selStart_.Offset, selEnd_.Offset, caret_.Offset);
    Changed();
}

void TPixelTextEditorView::GetText(TPixelTextEditorAttributes *sender, QString &text)
{
    text = sender == &docAttributes_ ? document_->GetPlainText() : document_->GetRangeText(selStart_, selEnd_);
}

// Replacing the whole document bypasses OnInserting and OnDeleting, which InsertText does consult.
void TPixelTextEditorView::SetText(TPixelTextEditorAttributes *sender, const QString &text)
{
    if (sender == &docAttributes_)
        document_->SetPlainText(text);
    else
        InsertText(text);
}

// The caret point is in text coordinates, hence the added origin. The height is at least 1, so the
// rectangle is never empty.
QRect TPixelTextEditorView::CaretRect() const
{
    return QRect(caret_.CaretPoint + origin_, QSize(kCaretWidth, std::max(caret_.CaretHeight, 1)));
}

// The caret shows, and its timer runs, only with the focus and a known position. Each call begins
// with the visible phase, so a moving caret does not vanish while it travels.
void TPixelTextEditorView::UpdateCaret()
{
    caretVisible_ = hasFocus() && !caret_.IsEmpty();
    blinkOn_ = true;
    if (caretVisible_)
        blink_->Start();
    else
        blink_->Stop();
    update();
    if (caretVisible_)
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void TPixelTextEditorView::Blink()
{
    blinkOn_ = !blinkOn_;
    // Repainting just this rectangle is enough: paintEvent redraws what lies beneath and adds the
    // caret only in its visible phase.
    update(CaretRect());
}

// Tells the input method where the caret is, so that it can place its own window there.
QVariant TPixelTextEditorView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle)
        return QRectF(CaretRect());
    return QWidget::inputMethodQuery(query);
}

// The order matters: background, guide lines, text, then the caret on top.
void TPixelTextEditorView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Characters outside the painted area are laid out but not drawn.
    painter.setClipRect(event->rect());
    painter.fillRect(rect(), render::ColorFromValue(backgroundColor_));
    const QPen guide(QColor(kGuideColor), 1, Qt::DotLine);
    if (width_ > 0) {
        painter.setPen(guide);
        // The guide marks the wrap width and scrolls with the text: width 100 at scale 2 with
        // origin -40 is drawn at x = 160.
        const int x = width_ * scale_ + origin_.x();
        painter.drawLine(x, 0, x, height());
    }
    if (height_ > 0) {
        painter.setPen(guide);
        const int y = height_ * scale_ + origin_.y();
        painter.drawLine(0, y, width(), y);
    }
    painter.setPen(Qt::NoPen);
    // Kept in a variable because its Status is read after drawing to report the extent.
    render::TPixelTextDrawParameter parameter = DrawParameter();
    document_->Draw(parameter, &painter);
    if (CaretShown()) {
        // XOR with white inverts the pixels below, so the caret contrasts with both dark and light
        // surroundings.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(CaretRect(), Qt::white);
    }
    // Painting is closed before the handler runs, as that may change the view's origin.
    painter.end();
    if (OnExtent)
        OnExtent(this, parameter.Status.MaxX, parameter.Status.MaxY);
}

// Any button takes the focus, but only the left one moves the caret, so a right click keeps the
// selection for the menu.
void TPixelTextEditorView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    TPixelTextPosition found;
    FindByPoint(event->position().toPoint(), found);
    Select(found, found, found);
}

// The start set by the press stays as the anchor while end and caret follow the pointer. Dragging
// towards the beginning therefore leaves the start behind the end.
void TPixelTextEditorView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    TPixelTextPosition found;
    FindByPoint(event->position().toPoint(), found);
    TPixelTextPosition start;
    start.Assign(selStart_);
    Select(start, found, found);
}

void TPixelTextEditorView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        PopupMenu(event->globalPosition().toPoint());
}

void TPixelTextEditorView::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveCaret(key);
        return;
    case Qt::Key_Delete:
        // The key's text (127) is never typed.
        if (HasSelection())
            DeleteSelection();
        else
            DeleteForward();
        return;
    case Qt::Key_Backspace:
        if (HasSelection())
            DeleteSelection();
        else
            DeleteBackward();
        return;
    default:
        break;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        if (key == Qt::Key_X) {
            CutToClipboard();
            return;
        }
        if (key == Qt::Key_C) {
            CopyToClipboard();
            return;
        }
        if (key == Qt::Key_V) {
            PasteFromClipboard();
            return;
        }
    }
    // Codes 28 to 127 and the carriage return (13) are inserted; Tab (9) and Escape (27) are not.
    // Each character is a separate insertion, with its own handler calls.
    const QString text = event->text();
    bool typed = false;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if ((code >= 28 && code <= 127) || code == 13) {
            InsertText(QString(c));
            typed = true;
        }
    }
    // Escape and other keys the view does not take go on to the dialog.
    if (!typed && key == Qt::Key_Escape)
        event->ignore();
}

void TPixelTextEditorView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Before the first click or focus the caret has no position, and UpdateCaret would not show
    // it.
    if (caret_.IsEmpty())
        SelectOffsets(0, 0, 0);
    UpdateCaret();
}

void TPixelTextEditorView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    UpdateCaret();
}

// Returning false keeps Tab from moving the focus and sends it to keyPressEvent.
bool TPixelTextEditorView::focusNextPrevChild(bool)
{
    // The view takes every key, Tab included, as a tab stop should.
    return false;
}

}  // namespace editors
