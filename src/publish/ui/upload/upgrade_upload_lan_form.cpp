/*
 * Supplies the texts and the file setting for sending a single upgrade file and leaves the
 * transfer to the base form's shared loop.
 */
#include "publish/ui/upload/upgrade_upload_lan_form.h"

#include "core/config_manager.h"
#include "core/upload_upgrade_settings.h"

namespace publish {

namespace {

const TLanUploadForm::TKind Kind = {"Upload Upgrade (LAN)...", "Upgrade File:",
                                    false, "upgrade", "Upgrade File (*.upgrade)"};

}  // namespace

TUpgradeUploadLANForm::TUpgradeUploadLANForm(QWidget *owner, core::TConfigManager &config)
    : TLanUploadForm(owner, Kind, config.UploadUpgradeSettings(), config.UploadUpgradeSettings().UpgradeFileName)
{
    Finish();
}

// The kind is single, so from UploadClick files has at most one entry; with an empty edit no
// player is contacted.
void TUpgradeUploadLANForm::Send(const QStringList &files, const QStringList &addresses)
{
    SendOverOneUploader(files, addresses, &TPlayerFileUploader::UploadUpgrade);
}

void ExecuteUpgradeUploadLANForm(QWidget *owner)
{
    TUpgradeUploadLANForm form(owner, *core::ConfigManager);
    form.exec();
}

}  // namespace publish
