/*
 * Finds a visible top-level window to own a dialog and links the two at the level of native
 * windows, leaving the QWidget parent untouched. Without a usable owner the dialog is left as it
 * was.
 */
#include "core/ui/dialog_owner.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace core {

namespace {

QWidget *VisibleWindow(QWidget *widget)
{
    if (!widget)
        return nullptr;
    QWidget *window = widget->window();
    return window->isVisible() ? window : nullptr;
}

}  // namespace

QWidget *DialogOwner()
{
    if (QWidget *modal = VisibleWindow(QApplication::activeModalWidget()))
        return modal;
    return VisibleWindow(QApplication::activeWindow());
}

void SetDialogOwner(QDialog &dialog, QWidget *owner)
{
    QWidget *window = owner ? VisibleWindow(owner) : DialogOwner();
    if (!window || window == &dialog || !window->windowHandle())
        return;
    // winId() forces the native window into being; before that windowHandle() may be null.
    dialog.winId();
    dialog.windowHandle()->setTransientParent(window->windowHandle());
}

}  // namespace core
