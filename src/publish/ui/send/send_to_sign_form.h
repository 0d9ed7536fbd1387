// "Send to Sign...": sends the open project straight to the ticked signs of
// the sign list. "&Send" writes a content package for signs into the
// temporary folder (ExportForSign; a failure goes to the application's
// exception handler and nothing is sent), then serves every ticked sign: the
// media file check against the full media list, the media the player lacks
// (UploadMedia), and the package under the playlist name exactly as typed
// (UploadPackage). "Finished." ends the log. The package stays in the
// temporary folder.
#pragma once

#include "publish/ui/send/send_to_sign_form_base.h"

class QLineEdit;

namespace model {
class TFileDB;
}

namespace publish {

class TSendToSignForm : public TSendToSignFormBase {
    Q_OBJECT
public:
    TSendToSignForm(QWidget *owner, const QString &fileName, model::TFileDB &project);

    QLineEdit *PlaylistNameEdit() const { return playlistName_; }

protected:
    void showEvent(QShowEvent *event) override;
    QList<QWidget *> RunControls() const override;
    void Start() override;

private:
    void Send();

    QString fileName_;
    model::TFileDB &project_;
    QLineEdit *playlistName_ = nullptr;
    bool shown_ = false;
};

void ExecuteSendToSignForm(QWidget *mainWindow, const QString &fileName, model::TFileDB &project);

}  // namespace publish
