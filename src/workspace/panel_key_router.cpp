/*
 * Redirects key presses from a focused container to the panel inside it, through an event filter
 * on the whole application. eventFilter accepts a key only when it is aimed at the focus widget of
 * its own window, then asks PanelOf for the panel and sends the key there. The routing_ flag is
 * set during that send, so a key the panel ignores is not sent down again.
 */
#include "workspace/panel_key_router.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>

namespace workspace {

TPanelKeyRouter::TPanelKeyRouter(QWidget *window, QList<const QMetaObject *> panelClasses)
    : QObject(window), window_(window), panelClasses_(std::move(panelClasses))
{
    qApp->installEventFilter(this);
}

TPanelKeyRouter::~TPanelKeyRouter() { qApp->removeEventFilter(this); }

QWidget *TPanelKeyRouter::PanelOf(QWidget *focused) const
{
    if (!focused)
        return nullptr;
    QWidget *candidate = nullptr;
    if (auto *scrollArea = qobject_cast<QScrollArea *>(focused))
        candidate = scrollArea->widget();
    else
        candidate = focused->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!candidate)
        return nullptr;
    for (const QMetaObject *panelClass : panelClasses_)
        if (candidate->metaObject()->inherits(panelClass))
            return candidate;
    return nullptr;
}

bool TPanelKeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of all objects, so everything but a key press delivered to the
    // focus widget passes through untouched.
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
        return false;
    auto *focused = static_cast<QWidget *>(watched);
    if (focused->window() != window_)
        return false;
    QWidget *panel = PanelOf(focused);
    // A key the panel leaves climbs back up to the container: it stays there.
    if (!panel || routing_)
        return false;
    routing_ = true;
    QCoreApplication::sendEvent(panel, event);
    routing_ = false;
    // Ends the original delivery. A key the panel ignored has already reached the container
    // through sendEvent and would otherwise arrive there twice.
    return true;
}

}  // namespace workspace
