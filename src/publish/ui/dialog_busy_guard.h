// While an export or upload runs: the start button disabled, the hourglass
// cursor, and the dialog's running flag set; all three are put back when the
// guard goes, however the run ends.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace publish {

class TDialogBusyGuard {
public:
    TDialogBusyGuard(QWidget *startButton, bool &running) : button_(startButton), running_(running)
    {
        button_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        running_ = true;
    }
    ~TDialogBusyGuard()
    {
        running_ = false;
        QApplication::restoreOverrideCursor();
        if (button_)
            button_->setEnabled(true);
    }
    TDialogBusyGuard(const TDialogBusyGuard &) = delete;
    TDialogBusyGuard &operator=(const TDialogBusyGuard &) = delete;

private:
    QPointer<QWidget> button_;
    bool &running_;
};

}  // namespace publish
