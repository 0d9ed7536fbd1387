/*
 * Sends each chosen file to each address through a fresh TLanPackageUpload, while the base form
 * supplies the edits, the progress bar and the port.
 */
#include "publish/ui/upload/package_upload_lan_form.h"

#include <QFileInfo>

#include "core/config_manager.h"
#include "core/upload_package_settings.h"
#include "publish/ui/upload/lan_package_upload.h"

namespace publish {

namespace {

const TLanUploadForm::TKind Kind = {"Upload Package (LAN)...", "Package File:",
                                    true, "package", "Package File (*.package)"};

}  // namespace

// PackageFileName is handed over by reference, so the base destructor stores the file edit
// straight into the configuration.
TPackageUploadLANForm::TPackageUploadLANForm(QWidget *owner, core::TConfigManager &config)
    : TLanUploadForm(owner, Kind, config.UploadPackageSettings(), config.UploadPackageSettings().PackageFileName),
      config_(config)
{
    Finish();
}

void TPackageUploadLANForm::Send(const QStringList &files, const QStringList &addresses)
{
    for (const QString &file : files) {
        for (const QString &address : addresses) {
            // An exception from Run leaves both loops, so later pairs are not sent.
            TLanPackageUpload pair{file, address, PlayerPort, {}, [this](int percent) { ShowProgress(percent); }};
            pair.Run(config_);
        }
    }
}

void ExecutePackageUploadLANForm(QWidget *owner)
{
    TPackageUploadLANForm form(owner, *core::ConfigManager);
    form.exec();
}

}  // namespace publish
