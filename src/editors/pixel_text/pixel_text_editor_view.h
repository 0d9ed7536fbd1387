// The view of the pixel-text editor: draws a render::TPixelTextDocument
// (each font pixel a Scale x Scale square) and turns keys, mouse actions,
// the clipboard and its two attribute accessors into document operations.
// It keeps the caret and the selection (anchor, moving end) as document
// positions and, after every edit, finds all three again by offset
// (SelectOffsets), since an edit may free the blocks they pointed into.
// Every position lookup lays the whole document out; nothing is cached.
//
// The view draws its own blinking caret (on the suite's clock) while it has
// the focus, and tells input methods where it is (Qt::ImCursorRectangle).
// Keys that cannot act (Up or Down without a line there, Delete at the end,
// Backspace at the start) beep through MessageBeep and change nothing. Typed
// characters are taken only from 28 to 127 and carriage return (13); pasted
// text is inserted as it is. An OnDeleting that clears Allow cancels the
// whole edit. The view installs itself as the document's change handler
// (a replaced document, kind 1, puts the caret at the start) and never owns
// the document, which must outlive it.
#pragma once

#include <QWidget>

#include <functional>

#include "editors/pixel_text/pixel_text_editor_attributes.h"
#include "render/pixel_text_draw_parameter.h"
#include "render/pixel_text_position.h"

class QAction;
class QMenu;

namespace core {
class TClockTimer;
}

namespace render {
class TPixelTextDocument;
}

namespace editors {

class TPixelTextEditorView : public QWidget {
    Q_OBJECT
public:
    TPixelTextEditorView(QWidget *parent, render::TPixelTextDocument *document);
    ~TPixelTextEditorView() override;

    render::TPixelTextDocument *Document() const { return document_; }

    int Scale() const { return scale_; }
    void SetScale(int value) { scale_ = value; }
    int TextWidth() const { return width_; }
    void SetTextWidth(int value) { width_ = value; }
    void SetBackgroundColor(int color);
    int BackgroundColor() const { return backgroundColor_; }
    // Where the text origin lies in the view: minus the scroll positions.
    QPoint Origin() const { return origin_; }
    void SetOrigin(const QPoint &origin);

    const render::TPixelTextPosition &Caret() const { return caret_; }
    const render::TPixelTextPosition &SelectionStart() const { return selStart_; }
    const render::TPixelTextPosition &SelectionEnd() const { return selEnd_; }
    bool CaretShown() const { return caretVisible_ && blinkOn_; }
    // In view coordinates.
    QRect CaretRect() const;

    TPixelTextEditorAttributes &SelAttributes() { return selAttributes_; }
    TPixelTextEditorAttributes &DocAttributes() { return docAttributes_; }
    QMenu *ContextMenu() const { return menu_; }

    void SelectOffsets(int startOffset, int endOffset, int caretOffset);
    void MoveCaret(int key);
    void InsertText(const QString &text);
    void DeleteForward();
    void DeleteBackward();
    void DeleteSelection();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();

    std::function<void(TPixelTextEditorView *sender, int width, int height)> OnExtent;
    std::function<void(TPixelTextEditorView *sender)> OnSelectionChange;
    std::function<void(TPixelTextEditorView *sender, int offset, QString &text)> OnInserting;
    std::function<void(TPixelTextEditorView *sender, int startOffset, int endOffset, bool &allow)> OnDeleting;
    std::function<void(TPixelTextEditorView *sender)> OnChange;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    render::TPixelTextDrawParameter DrawParameter() const;
    void FindByOffset(int offset, render::TPixelTextPosition &position);
    void FindByPoint(const QPoint &point, render::TPixelTextPosition &position);
    // Moves the selection and the caret, repainting what changed, and tells
    // OnSelectionChange.
    void Select(const render::TPixelTextPosition &start, const render::TPixelTextPosition &end,
                const render::TPixelTextPosition &caret);
    // Delete (step 1) or Backspace (step -1) without a selection.
    void DeleteBesideCaret(int step);
    bool HasSelection() const { return selStart_.Compare(selEnd_) != 0; }
    bool AllowDeleting(int startOffset, int endOffset);
    void Changed();
    void UpdateCaret();
    void Blink();
    void PopupMenu(const QPoint &globalPoint);
    void DocumentChange(int kind);

    void GetAttribute(TPixelTextEditorAttributes *sender, int kind, QVariant &value);
    void SetAttribute(TPixelTextEditorAttributes *sender, int kind, const QVariant &value);
    void GetText(TPixelTextEditorAttributes *sender, QString &text);
    void SetText(TPixelTextEditorAttributes *sender, const QString &text);

    render::TPixelTextDocument *document_;
    int scale_ = 1;
    int width_ = -1;
    int height_ = 0;
    unsigned char verticalAlign_ = 0;
    int backgroundColor_ = 0;
    QPoint origin_;
    render::TPixelTextPosition caret_;
    render::TPixelTextPosition selStart_;
    render::TPixelTextPosition selEnd_;
    TPixelTextEditorAttributes selAttributes_;
    TPixelTextEditorAttributes docAttributes_;
    QMenu *menu_;
    QAction *cut_;
    QAction *copy_;
    QAction *paste_;
    QAction *delete_;
    core::TClockTimer *blink_;
    bool caretVisible_ = false;
    bool blinkOn_ = false;
};

}  // namespace editors
