// The frame of the two send-to-web dialogs: the terminal selection
// (TTerminalSelectFrame) filling the "Settings" page under the dialog's own
// fields, "&Upload" and "&Close". "&Upload" follows the selection's
// OnListLoaded; the list is requested when the dialog is first shown, after
// the dialog's own first-show step; while that request runs the dialog is
// busy as during a run.
#pragma once

#include "publish/ui/send/send_form_base.h"

class QVBoxLayout;

namespace publish {

class TTerminalSelectFrame;

class TWebSendFormBase : public TSendFormBase {
    Q_OBJECT
public:
    TTerminalSelectFrame *TerminalFrame() const { return frame_; }

protected:
    TWebSendFormBase(QWidget *owner, const QString &caption);

    // The page's layout; the selection is its last item.
    QVBoxLayout *SettingsLayout() const { return settingsLayout_; }
    // The dialog's own step before the list is first requested.
    virtual void FirstShown() {}

    void showEvent(QShowEvent *event) override;
    QList<QWidget *> RunControls() const override;
    bool Busy() const override;

private:
    QVBoxLayout *settingsLayout_ = nullptr;
    TTerminalSelectFrame *frame_ = nullptr;
    bool shown_ = false;
};

}  // namespace publish
