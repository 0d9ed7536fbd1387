/*
 * Joins a text view to two scroll bars and forwards the view's events. After a paint the view
 * reports the size of its text, Extent turns that into bar ranges, and a moved bar shifts the
 * view's origin, which requests another paint. A new scale or wrap width instead goes through
 * AdjustScrollBars, which starts again from the origin.
 */
#include "editors/pixel_text/pixel_text_editor.h"

#include "editors/pixel_text/pixel_text_editor_scroll_bar.h"
#include "editors/pixel_text/pixel_text_editor_view.h"

namespace editors {

namespace {

// Room left beyond the text, in font pixels.
constexpr int kMargin = 30;

}  // namespace

TPixelTextEditor::TPixelTextEditor(QWidget *owner, render::TPixelTextDocument *document) : QFrame(owner)
{
    setObjectName("PixelTextEditor");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    view_ = new TPixelTextEditorView(this, document);
    view_->OnExtent = [this](TPixelTextEditorView *, int width, int height) { Extent(width, height); };
    // The forwarding lambdas test the handler when the event fires, so handlers can be set or
    // replaced after construction.
    view_->OnSelectionChange = [this](TPixelTextEditorView *) {
        if (OnSelectionChange)
            OnSelectionChange(this);
    };
    view_->OnInserting = [this](TPixelTextEditorView *, int offset, QString &text) {
        if (OnInserting)
            OnInserting(this, offset, text);
    };
    view_->OnDeleting = [this](TPixelTextEditorView *, int start, int end, bool &allow) {
        if (OnDeleting)
            OnDeleting(this, start, end, allow);
    };
    view_->OnChange = [this](TPixelTextEditorView *) {
        if (OnChange)
            OnChange(this);
    };
    vbar_ = new TPixelTextEditorScrollBar(Qt::Vertical, this);
    hbar_ = new TPixelTextEditorScrollBar(Qt::Horizontal, this);
    vbar_->setObjectName("VerticalBar");
    hbar_->setObjectName("HorizontalBar");
    for (TPixelTextEditorScrollBar *bar : {vbar_, hbar_}) {
        bar->setEnabled(false);
        bar->setRange(0, 0);
        connect(bar, &QScrollBar::valueChanged, this, &TPixelTextEditor::Scrolled);
        bar->OnVisibleChanged = [this](TPixelTextEditorScrollBar *) { LayOut(); };
        bar->OnMouseDown = [this](TPixelTextEditorScrollBar *) {
            if (!view_->hasFocus())
                view_->setFocus(Qt::MouseFocusReason);
        };
    }
    // Focus given to the frame goes to the view, which handles the keys.
    setFocusProxy(view_);
    LayOut();
}

TPixelTextEditorAttributes &TPixelTextEditor::SelAttributes() { return view_->SelAttributes(); }

TPixelTextEditorAttributes &TPixelTextEditor::DocAttributes() { return view_->DocAttributes(); }

void TPixelTextEditor::SetScale(int scale)
{
    view_->SetScale(scale);
    AdjustScrollBars();
}

void TPixelTextEditor::SetWidth(int width)
{
    view_->SetTextWidth(width);
    AdjustScrollBars();
}

void TPixelTextEditor::SetBackgroundColor(int color) { view_->SetBackgroundColor(color); }

void TPixelTextEditor::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    LayOut();
    // The bar follows the new view size; the scrolling stays where it was.
    FitWrapBar();
}

// Gives the view what the bars leave over. With a 400 by 300 client area and bars 16 thick, the
// view gets 383 by 283; a hidden bar gives its strip back.
void TPixelTextEditor::LayOut()
{
    const QRect client = contentsRect();
    const int cw = client.width();
    const int ch = client.height();
    int viewWidth = cw;
    int viewHeight = ch;
    // isHidden, unlike isVisible, does not count a bar as absent merely because the window is not
    // on screen yet.
    const bool vertical = !vbar_->isHidden();
    const bool horizontal = !hbar_->isHidden();
    const int w = vbar_->sizeHint().width();
    const int h = hbar_->sizeHint().height();
    if (vertical) {
        vbar_->setGeometry(client.left() + cw - w - 1, client.top(), w, horizontal ? ch - h : ch);
        viewWidth -= w + 1;
    }
    if (horizontal) {
        hbar_->setGeometry(client.left(), client.top() + ch - h - 1, vertical ? cw - w : cw, h);
        viewHeight -= h + 1;
    }
    view_->setGeometry(client.left(), client.top(), std::max(viewWidth, 0), std::max(viewHeight, 0));
}

// Uses the view's current width, so a resize calls LayOut first. With wrap width 100, scale 2 and
// a view 150 wide, the maximum is (100 + 30) x 2 - 150 = 110 and the page step 15. A width of 0 or
// less means no wrapping and leaves the bar to Extent.
void TPixelTextEditor::FitWrapBar()
{
    const int width = view_->TextWidth();
    const int scale = view_->Scale();
    if (width <= 0)
        return;
    if (contentsRect().width() < width * scale) {
        hbar_->setEnabled(true);
        hbar_->setMaximum((width + kMargin) * scale - view_->width());
        hbar_->setPageStep(view_->width() / 10);
    } else {
        hbar_->setEnabled(false);
    }
}

void TPixelTextEditor::AdjustScrollBars()
{
    FitWrapBar();
    {
        // Unblocked, each reset would call Scrolled, the first one with the other bar's old value.
        // SetOrigin below does it once for both.
        const QSignalBlocker blockH(hbar_);
        const QSignalBlocker blockV(vbar_);
        hbar_->setValue(0);
        vbar_->setValue(0);
    }
    view_->SetOrigin(QPoint(0, 0));
    LayOut();
}

// A length of 500 in a view of 300 at scale 2 gives a maximum of 500 - 300 + 60 = 260 and a page
// step of 30.
void TPixelTextEditor::FitBar(TPixelTextEditorScrollBar *bar, int length, int viewLength)
{
    if (length > viewLength) {
        bar->setEnabled(true);
        bar->setMaximum(length - viewLength + view_->Scale() * kMargin);
        bar->setPageStep(viewLength / 10);
    } else {
        bar->setEnabled(false);
        // If the bar was scrolled, this emits valueChanged, and Scrolled brings the text back to
        // the edge.
        bar->setValue(0);
    }
}

// Runs from within the view's paint. Bar values that stay the same emit nothing, so they request
// no further paint.
void TPixelTextEditor::Extent(int width, int height)
{
    // Text that does not wrap sets the horizontal bar by its extent.
    if (view_->TextWidth() <= 0)
        FitBar(hbar_, width, view_->width());
    FitBar(vbar_, height, view_->height());
}

// The origin is the negated bar position: a value of 40 draws the text 40 pixels further left or
// up.
void TPixelTextEditor::Scrolled() { view_->SetOrigin(QPoint(-hbar_->value(), -vbar_->value())); }

}  // namespace editors
