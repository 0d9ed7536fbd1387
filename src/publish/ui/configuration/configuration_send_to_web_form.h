// "Send to WEB..." for a setting package: uploads the package file to the
// management web server for the ticked terminals ("UPLOAD_CONFIGURE", two
// attempts) and says "Upload successful."; the last failure goes to the
// application's exception handler. "&Upload" follows the terminal
// selection's OnListLoaded. The setting windows open it with their exported
// package.
#pragma once

#include "publish/ui/send/web_send_form_base.h"

namespace publish {

class TConfigurationSendToWebForm : public TWebSendFormBase {
    Q_OBJECT
public:
    TConfigurationSendToWebForm(QWidget *owner, const QString &packageFile);

protected:
    void Start() override;

private:
    QString packageFile_;
};

void ExecuteConfigurationSendToWebForm(QWidget *owner, const QString &packageFile);

}  // namespace publish
