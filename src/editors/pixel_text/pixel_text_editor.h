// The pixel-text editor control: a lowered frame holding the view
// (TPixelTextEditorView) and two scroll bars that are always shown, enabled
// only when the text reaches past the view. It passes the view's events on
// with itself as the sender and never owns the document, which must outlive
// it.
//
// Scroll bars: SetScale and SetWidth enable the horizontal bar when the
// wrap width (width x scale) is wider than the frame (maximum
// (width + 30) x scale - the view's width), then scroll back to the origin.
// After each paint, the extent of the text decides: the vertical bar always,
// the horizontal one when the text does not wrap, with maximum extent - view
// size + 30 x scale; page steps are a tenth of the view. A resize fits the
// horizontal bar of wrapped text to the new size without scrolling.
// Scrolling moves the view's text origin.
#pragma once

#include <QFrame>

#include <functional>

namespace render {
class TPixelTextDocument;
}

namespace editors {

class TPixelTextEditorAttributes;
class TPixelTextEditorScrollBar;
class TPixelTextEditorView;

class TPixelTextEditor : public QFrame {
    Q_OBJECT
public:
    TPixelTextEditor(QWidget *owner, render::TPixelTextDocument *document);

    void SetScale(int scale);
    void SetWidth(int width);
    void SetBackgroundColor(int color);

    TPixelTextEditorAttributes &SelAttributes();
    TPixelTextEditorAttributes &DocAttributes();

    TPixelTextEditorView *View() const { return view_; }
    TPixelTextEditorScrollBar *HorizontalBar() const { return hbar_; }
    TPixelTextEditorScrollBar *VerticalBar() const { return vbar_; }

    std::function<void(TPixelTextEditor *sender)> OnSelectionChange;
    std::function<void(TPixelTextEditor *sender, int offset, QString &text)> OnInserting;
    std::function<void(TPixelTextEditor *sender, int startOffset, int endOffset, bool &allow)> OnDeleting;
    std::function<void(TPixelTextEditor *sender)> OnChange;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void LayOut();
    // The horizontal bar of wrapped text, by the wrap width and the frame.
    void FitWrapBar();
    void AdjustScrollBars();
    void Extent(int width, int height);
    void Scrolled();
    // Sets a bar up for a length that may exceed the view's.
    void FitBar(TPixelTextEditorScrollBar *bar, int length, int viewLength);

    TPixelTextEditorView *view_;
    TPixelTextEditorScrollBar *vbar_;
    TPixelTextEditorScrollBar *hbar_;
};

}  // namespace editors
