/*
 * Adds two optional callbacks to a standard scroll bar and still passes the events on to the base
 * class.
 */
#include "editors/pixel_text/pixel_text_editor_scroll_bar.h"

#include <QEvent>

namespace editors {

TPixelTextEditorScrollBar::TPixelTextEditorScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

bool TPixelTextEditorScrollBar::event(QEvent *event)
{
    // These events report the bar itself being shown or hidden, not its whole window.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) && OnVisibleChanged)
        OnVisibleChanged(this);
    return QScrollBar::event(event);
}

void TPixelTextEditorScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (OnMouseDown)
        OnMouseDown(this);
    QScrollBar::mousePressEvent(event);
}

}  // namespace editors
