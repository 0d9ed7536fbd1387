// "Upload Package (LAN)...": sends content packages and projects to players,
// file by file and within each file address by address, each pair by a
// TLanPackageUpload of its own (a project is written to a package anew for
// every pair). Only the progress bar shows the work. Section "UploadPackage".
#pragma once

#include "publish/ui/upload/lan_upload_form.h"

namespace core {
class TConfigManager;
}

namespace publish {

class TPackageUploadLANForm : public TLanUploadForm {
    Q_OBJECT
public:
    TPackageUploadLANForm(QWidget *owner, core::TConfigManager &config);

protected:
    void Send(const QStringList &files, const QStringList &addresses) override;

private:
    core::TConfigManager &config_;
};

void ExecutePackageUploadLANForm(QWidget *owner);

}  // namespace publish
