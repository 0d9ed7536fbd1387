/*
 * Joins the terminal selection to the common send dialog and ties the start button to the state of
 * its list.
 */
#include "publish/ui/send/web_send_form_base.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "publish/ui/terminals/terminal_select_frame.h"

namespace publish {

TWebSendFormBase::TWebSendFormBase(QWidget *owner, const QString &caption)
    : TSendFormBase(owner, caption, "Settings", "&Upload", "btnUpload")
{
    settingsLayout_ = new QVBoxLayout(SettingsPage());
    frame_ = new TTerminalSelectFrame(SettingsPage());
    settingsLayout_->addWidget(frame_, 1);
    // A failed load disables the button, and a later successful one enables it again.
    frame_->OnListLoaded = [this](TTerminalSelectFrame *, bool loaded) { StartButton()->setEnabled(loaded); };
}

void TWebSendFormBase::showEvent(QShowEvent *event)
{
    TSendFormBase::showEvent(event);
    if (shown_)
        return;
    // Set before the steps below, so they run once however often the dialog is shown.
    shown_ = true;
    FirstShown();
    frame_->LoadTerminalList();
}

QList<QWidget *> TWebSendFormBase::RunControls() const { return {frame_}; }

bool TWebSendFormBase::Busy() const { return TSendFormBase::Busy() || frame_->Busy(); }

}  // namespace publish
