/*
 * Recolours the label as the mouse moves and presses, and opens the target on a left release
 * inside it. A move starts the timer, and CheckCursor stops it once the cursor is outside, so no
 * leave event is needed.
 */
#include "core/ui/link_label.h"

#include <QCursor>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace core {

TLinkLabel::TLinkLabel(QWidget *owner) : QLabel(owner)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, moves arrive only while a button is held, and hovering would change
    // nothing.
    setMouseTracking(true);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, &TLinkLabel::CheckCursor);
    SetLook(Navy, false);
}

void TLinkLabel::SetLook(const QColor &colour, bool underline)
{
    QPalette look = palette();
    look.setColor(QPalette::WindowText, colour);
    setPalette(look);
    QFont face = font();
    face.setUnderline(underline);
    setFont(face);
}

void TLinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    SetLook(event->buttons() & Qt::LeftButton ? Maroon : Blue, true);
    timer_.start();
    QLabel::mouseMoveEvent(event);
}

void TLinkLabel::mousePressEvent(QMouseEvent *event)
{
    SetLook(Maroon, true);
    QLabel::mousePressEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Dragging off the label before releasing cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    SetLook(Blue, true);
    // fromUserInput also takes a target typed without its scheme.
    if (!linkTarget_.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(linkTarget_));
}

void TLinkLabel::CheckCursor()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    SetLook(Navy, false);
    timer_.stop();
}

}  // namespace core
