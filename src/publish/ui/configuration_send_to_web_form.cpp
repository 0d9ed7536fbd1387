/*
 * Uploads one package file from a dialog that holds its own terminal selection frame. The
 * constructor ties the start button to the frame's load reports, the first showing starts the
 * load, and Start reads the ticked ids and transfers inside Run. The frame's state also counts
 * towards the dialog being busy.
 */
#include "publish/ui/configuration_send_to_web_form.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/message_box.h"
#include "publish/ui/stored_web_server_account.h"
#include "publish/ui/terminal_select_frame.h"
#include "publish/web_server_client.h"

namespace publish {

TConfigurationSendToWebForm::TConfigurationSendToWebForm(QWidget *owner, const QString &packageFile)
    : TSendFormBase(owner, "Send to WEB...", "Settings", "&Upload", "btnUpload"), packageFile_(packageFile)
{
    setObjectName("ConfigurationSendToWebForm");
    auto *layout = new QVBoxLayout(SettingsPage());
    frame_ = new TTerminalSelectFrame(SettingsPage());
    layout->addWidget(frame_, 1);
    // A load reported as failed disables the button, and a later successful one enables it again.
    frame_->OnListLoaded = [this](TTerminalSelectFrame *, bool loaded) { StartButton()->setEnabled(loaded); };
    FinishLayout("TConfigurationSendToWebForm", QSize(480, 440));
}

void TConfigurationSendToWebForm::showEvent(QShowEvent *event)
{
    TSendFormBase::showEvent(event);
    // Qt sends a show event each time the dialog is shown again; the flag limits the load to the
    // first.
    if (shown_)
        return;
    shown_ = true;
    frame_->LoadTerminalList();
}

QList<QWidget *> TConfigurationSendToWebForm::RunControls() const { return {frame_}; }

// The frame can be busy with its list while no upload is running, so both are asked.
bool TConfigurationSendToWebForm::Busy() const { return TSendFormBase::Busy() || frame_->Busy(); }

void TConfigurationSendToWebForm::Start()
{
    const QString terminalIds = frame_->GetTerminalIdList();
    if (terminalIds.isEmpty()) {
        core::ShowMessageBox(Text("selectsign", "Select a sign please."), core::mkError);
        return;
    }
    const bool uploaded = Run([&] {
        Log("Uploading configure.", true);
        TWebServerClient client(StoredWebServerAccount());
        FollowTransfers(client);
        client.UploadConfigure(packageFile_, terminalIds);
    });
    if (uploaded)
        core::ShowMessageBox(Text("uploadsuccess", "Upload successful."), core::mkInformation);
}

void ExecuteConfigurationSendToWebForm(QWidget *owner, const QString &packageFile)
{
    TConfigurationSendToWebForm form(owner, packageFile);
    form.exec();
}

}  // namespace publish
