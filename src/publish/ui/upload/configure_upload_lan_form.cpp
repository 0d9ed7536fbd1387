/*
 * Gives the common LAN upload form its texts, file type and stored settings, and names the
 * uploader method that sends each file. The base form does the rest: it is constructed with Kind,
 * completed by Finish, and hands Send the files and addresses.
 */
#include "publish/ui/upload/configure_upload_lan_form.h"

#include "core/config_manager.h"
#include "core/upload_configure_settings.h"

namespace publish {

namespace {

const TLanUploadForm::TKind Kind = {"Upload Configure (LAN)...", "Configure File:",
                                    true, "configure", "Configure File (*.configure)"};

}  // namespace

TConfigureUploadLANForm::TConfigureUploadLANForm(QWidget *owner, core::TConfigManager &config)
    : TLanUploadForm(owner, Kind, config.UploadConfigureSettings(),
                     config.UploadConfigureSettings().ConfigureFileName)
{
    Finish();
}

void TConfigureUploadLANForm::Send(const QStringList &files, const QStringList &addresses)
{
    SendOverOneUploader(files, addresses, &TPlayerFileUploader::UploadConfigure);
}

void ExecuteConfigureUploadLANForm(QWidget *owner)
{
    // The form binds to the configuration by reference, so ConfigManager must already exist.
    TConfigureUploadLANForm form(owner, *core::ConfigManager);
    form.exec();
}

}  // namespace publish
