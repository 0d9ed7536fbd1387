// "Send to Sign..." for a setting package: sends the package file straight
// to the ticked signs of the sign list, under the file's name without folder
// and extension, by mode: 0 a setting package (".configure", UploadConfigure,
// kind 2), 1 an LED configure package (".ledconfigure",
// UploadLedScreenParameter, kind 7); another mode sends nothing. No closing
// line is logged. The setting windows open it with their exported package.
#pragma once

#include "publish/ui/send/send_to_sign_form_base.h"

namespace publish {

class TConfigurationSendToSignForm : public TSendToSignFormBase {
    Q_OBJECT
public:
    static constexpr int ModeConfigure = 0;
    static constexpr int ModeLedScreenParameter = 1;

    TConfigurationSendToSignForm(QWidget *owner, const QString &packageFile, int mode);

protected:
    void Start() override;

private:
    QString packageFile_;
    int mode_;
};

void ExecuteConfigurationSendToSignForm(QWidget *owner, const QString &packageFile, int mode);

}  // namespace publish
