/*
 * Uploads one package file from a dialog whose terminal selection comes from the base class. Start
 * collects the terminal ids, then does the logging and the transfer inside Run, whose result
 * decides whether the success message appears.
 */
#include "publish/ui/configuration/configuration_send_to_web_form.h"

#include "core/ui/message_box.h"
#include "publish/ui/terminals/stored_web_server_account.h"
#include "publish/ui/terminals/terminal_select_frame.h"
#include "publish/web/web_server_client.h"

namespace publish {

TConfigurationSendToWebForm::TConfigurationSendToWebForm(QWidget *owner, const QString &packageFile)
    : TWebSendFormBase(owner, "Send to WEB..."), packageFile_(packageFile)
{
    setObjectName("ConfigurationSendToWebForm");
    FinishLayout("TConfigurationSendToWebForm", QSize(480, 440));
}

void TConfigurationSendToWebForm::Start()
{
    const QString terminalIds = TerminalFrame()->GetTerminalIdList();
    // Tested before Run, so that without a terminal nothing is logged and no client is made.
    if (terminalIds.isEmpty()) {
        core::ShowMessageBox(Text("selectsign", "Select a sign please."), core::mkError);
        return;
    }
    const bool uploaded = Run([&] {
        Log("Uploading configure.", true);
        // The client is made for this run only, and the account is fetched at each start rather
        // than kept in the dialog.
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
