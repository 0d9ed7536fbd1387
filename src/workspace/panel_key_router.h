// Hands the keys of a window's panels to them while their containers hold
// the focus: the play list's tiles sit in a scroll box, which takes the focus
// when it is clicked beside the tiles or tabbed to, and would otherwise
// scroll on the arrow keys and drop Delete and Enter.
//
// While a key is pressed in the window and the focused widget is a scroll
// area showing a panel of one of the given classes, or a widget whose first
// child widget is one, the key goes to that panel instead. Keys the window's
// shortcuts take never get here. Lives as a child of the window.
#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace workspace {

class TPanelKeyRouter : public QObject {
    Q_OBJECT
public:
    TPanelKeyRouter(QWidget *window, QList<const QMetaObject *> panelClasses);
    ~TPanelKeyRouter() override;

    // The panel that takes the keys of `focused`, or null.
    QWidget *PanelOf(QWidget *focused) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    QList<const QMetaObject *> panelClasses_;
    bool routing_ = false;
};

}  // namespace workspace
