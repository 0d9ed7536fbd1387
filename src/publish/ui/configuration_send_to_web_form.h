// "Send to WEB..." for a setting package: uploads the package file to the
// management web server for the ticked terminals ("UPLOAD_CONFIGURE", two
// attempts) and says "Upload successful."; the last failure goes to the
// application's exception handler. "&Upload" follows the terminal
// selection's OnListLoaded. The setting windows open it with their exported
// package.
#pragma once

#include "publish/ui/send_form_base.h"

namespace publish {

class TTerminalSelectFrame;

class TConfigurationSendToWebForm : public TSendFormBase {
    Q_OBJECT
public:
    TConfigurationSendToWebForm(QWidget *owner, const QString &packageFile);

    TTerminalSelectFrame *TerminalFrame() const { return frame_; }

protected:
    void showEvent(QShowEvent *event) override;
    QList<QWidget *> RunControls() const override;
    bool Busy() const override;
    void Start() override;

private:
    QString packageFile_;
    TTerminalSelectFrame *frame_ = nullptr;
    bool shown_ = false;
};

void ExecuteConfigurationSendToWebForm(QWidget *owner, const QString &packageFile);

}  // namespace publish
