// "Upload Configure (LAN)...": sends setting packages to players as kind 2,
// every file to every address over one uploader, under the file name without
// folder and extension. Section "UploadConfigure".
#pragma once

#include "publish/ui/upload/lan_upload_form.h"

namespace core {
class TConfigManager;
}

namespace publish {

class TConfigureUploadLANForm : public TLanUploadForm {
    Q_OBJECT
public:
    TConfigureUploadLANForm(QWidget *owner, core::TConfigManager &config);

protected:
    void Send(const QStringList &files, const QStringList &addresses) override;

};

void ExecuteConfigureUploadLANForm(QWidget *owner);

}  // namespace publish
