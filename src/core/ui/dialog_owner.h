// The window a box or dialog belongs to when its caller names none: the
// modal window on top (found also while the program is not the active one),
// else the active window, else none. A dialog made transient for its owner
// stays above it under a window manager, also above a window kept on top.
// Interface thread only.
#pragma once

class QDialog;
class QWidget;

namespace core {

// A visible top-level window, or nullptr.
QWidget *DialogOwner();

// Makes dialog transient for owner's window (or DialogOwner() when owner is
// null) without making it a child: the dialog stays the caller's to free,
// and an owner that goes while the dialog shows only drops the link.
void SetDialogOwner(QDialog &dialog, QWidget *owner = nullptr);

}  // namespace core
