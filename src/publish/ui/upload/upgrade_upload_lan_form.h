// "Upload Upgrade (LAN)...": sends one upgrade package to every address over
// one uploader (kind 144 to players from "0.18" on, 3 to older ones), under
// the file name without folder and extension. Section "UploadUpgrade".
#pragma once

#include "publish/ui/upload/lan_upload_form.h"

namespace core {
class TConfigManager;
}

namespace publish {

class TUpgradeUploadLANForm : public TLanUploadForm {
    Q_OBJECT
public:
    TUpgradeUploadLANForm(QWidget *owner, core::TConfigManager &config);

protected:
    void Send(const QStringList &files, const QStringList &addresses) override;

};

void ExecuteUpgradeUploadLANForm(QWidget *owner);

}  // namespace publish
