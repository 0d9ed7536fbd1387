#include "editors/rich_text/rich_edit_ex.h"

#include <QPainter>
#include <QScrollBar>

#include "render/rich_text_layout.h"

namespace editors {

TRichEditEx::TRichEditEx(QWidget *parent) : QTextEdit(parent)
{
    render::SetUpRichTextLayout(*document(), true);
    setWordWrapMode(document()->defaultTextOption().wrapMode());
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    SetEditorWidth(0);
}

void TRichEditEx::SetEditorWidth(int width)
{
    editorWidth_ = width;
    // Without a width the lines wrap at the view, as a plain rich edit's do.
    setLineWrapMode(width > 0 ? QTextEdit::FixedPixelWidth : QTextEdit::WidgetWidth);
    if (width > 0)
        setLineWrapColumnOrWidth(width);
    viewport()->update();
}

void TRichEditEx::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    if (editorWidth_ <= 0)
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    // The mark stands at the wrapping edge, also when the view is scrolled.
    const int x = editorWidth_ - horizontalScrollBar()->value();
    painter.drawLine(x, 0, x, viewport()->height() - 1);
}

}  // namespace editors
