/*
 * Runs the sending of one package file from a dialog. Start settles the signs and the remote name
 * first, then works inside the base class's Run, where SendToSigns supplies the uploader and the
 * mode picks the upload call.
 */
#include "publish/ui/configuration/configuration_send_to_sign_form.h"

#include <QFileInfo>

#include "publish/ui/terminals/sign_list_panel.h"

namespace publish {

TConfigurationSendToSignForm::TConfigurationSendToSignForm(QWidget *owner, const QString &packageFile, int mode)
    : TSendToSignFormBase(owner, "Send to Sign..."), packageFile_(packageFile), mode_(mode)
{
    setObjectName("ConfigurationSendToSignForm");
    FinishLayout("TConfigurationSendToSignForm", QSize(520, 400));
}

void TConfigurationSendToSignForm::Start()
{
    if (!CheckTicked())
        return;
    const QList<TPlayerInfo> signs = SignPanel()->TickedPlayers();
    // Only the last extension is dropped, so "/tmp/hall.2.configure" is sent as "hall.2".
    const QString remoteName = QFileInfo(packageFile_).completeBaseName();
    Run([&] {
        SendToSigns(signs, [&](TPlayerFileUploader &uploader, const TPlayerInfo &) {
            // The mode is not checked earlier, so an unknown one still goes through Run and
            // SendToSigns.
            if (mode_ == ModeConfigure)
                uploader.UploadConfigure(remoteName, packageFile_);
            else if (mode_ == ModeLedScreenParameter)
                uploader.UploadLedScreenParameter(remoteName, packageFile_);
        });
    });
}

void ExecuteConfigurationSendToSignForm(QWidget *owner, const QString &packageFile, int mode)
{
    TConfigurationSendToSignForm form(owner, packageFile, mode);
    form.exec();
}

}  // namespace publish
