/*
 * Holds the sign list and the loop that serves the chosen signs one after another. A derived
 * dialog calls CheckTicked first and then passes SendToSigns the signs and a callback, which runs
 * once the player is connected and its information read. One uploader with one set of callbacks
 * serves the whole loop.
 */
#include "publish/ui/send/send_to_sign_form_base.h"

#include <QVBoxLayout>

#include "core/ui/message_box.h"
#include "publish/operation_canceled.h"
#include "publish/ui/send_log_page.h"
#include "publish/ui/terminals/sign_list_panel.h"

namespace publish {

TSendToSignFormBase::TSendToSignFormBase(QWidget *owner, const QString &caption)
    : TSendFormBase(owner, caption, "Setting", "&Send", "btnSend")
{
    settingsLayout_ = new QVBoxLayout(SettingsPage());
    signPanel_ = new TSignListPanel(SettingsPage());
    settingsLayout_->addWidget(signPanel_, 1);
    signPanel_->LoadPlayers();
}

QList<QWidget *> TSendToSignFormBase::RunControls() const { return {signPanel_}; }

bool TSendToSignFormBase::CheckTicked()
{
    if (!signPanel_->TickedPlayers().isEmpty())
        return true;
    core::ShowMessageBox(Text("selectsign", "Select a sign please."), core::mkWarning);
    return false;
}

void TSendToSignFormBase::SendToSigns(const QList<TPlayerInfo> &signs, const TServeSign &serve)
{
    TPlayerFileUploader uploader;
    uploader.Connection().SetPort(playerPort_);
    uploader.OnMessage = [this](TPlayerFileUploader *, const QString &text, bool succeeded) { Log(text, succeeded); };
    uploader.OnProgress = [this](TPlayerFileUploader *, int percent) { LogPage()->SetProgress(percent); };
    uploader.StopRequested = [this] { return StopRequested(); };
    // The uploader reports percentages, so a range of 100 shows them unchanged: 40 becomes 40 *
    // 100 / 100 = 40.
    LogPage()->SetRange(100);
    for (const TPlayerInfo &sign : signs) {
        // Stands outside the try block, so an exception from here ends the whole loop instead of
        // counting as a failure of this sign.
        CheckStopRequested(uploader.StopRequested);
        try {
            uploader.Connect(sign.PlayerIP);
            uploader.ReadPlayerInfo();
            serve(uploader, sign);
        } catch (const EOperationCanceled &) {
            // Passed on ahead of the general handler, which would log the stop as an error and go
            // on to the next sign.
            throw;
        } catch (const std::exception &e) {
            const QString message = QString::fromUtf8(e.what());
            Log(message, false);
            core::ShowMessageBox(message, core::mkError);
        }
    }
}

}  // namespace publish
