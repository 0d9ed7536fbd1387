// "Send to WEB...": publishes content through the management web server:
// the open project or a timed-play list (TWebPublishContent). The operator
// names the playlist, may restrict the terminals' download of a project to a
// date and a time window (a timed-play list leaves those controls disabled),
// ticks terminals (TTerminalSelectFrame) and presses "&Upload". The dialog
// writes the web package into the temporary folder (the content's export
// step), asks the server which media files it lacks ("CHECK_UPLOAD_FILE"),
// sends those in 5 MiB chunks ("UPLOAD_FILE_EX") and publishes the package
// for the ticked terminals ("UPLOAD_CONTENT").
//
// Account: the content upload goes once with the stored account; when it
// fails its reason is logged (a failure line naming host and path, never the
// query) and "Publish Content Account..." asks for another account, used for
// up to three attempts and never stored or logged. Cancelling the prompt logs
// "Operation canceled.". Success logs "Finished." and shows the result
// dialog. A stop (see TSendFormBase) ends at the next chunk or request.
// Failures of the export, the file check and the chunks, and of the typed
// account's last attempt, go to the application's exception handler.
#pragma once

#include <memory>

#include "publish/ui/send/web_send_form_base.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;

namespace model {
class TFileDB;
}

namespace publish {

class TWebPublishContent;
class TWebServerClient;

class TSendToWebForm : public TWebSendFormBase {
    Q_OBJECT
public:
    TSendToWebForm(QWidget *owner, std::unique_ptr<TWebPublishContent> content);
    ~TSendToWebForm() override;

    QLineEdit *PlaylistNameEdit() const { return playlistName_; }
    QCheckBox *DownloadDateBox() const { return downloadDate_; }
    QCheckBox *DownloadTimeBox() const { return downloadTime_; }
    QDateEdit *DateStart() const { return dateStart_; }
    QDateEdit *DateEnd() const { return dateEnd_; }
    QTimeEdit *TimeStart() const { return timeStart_; }
    QTimeEdit *TimeEnd() const { return timeEnd_; }

protected:
    void FirstShown() override;
    QList<QWidget *> RunControls() const override;
    void Start() override;

private:
    void UpdatePickers();
    void Upload();
    // True with the waiting flag once published; false when the account
    // prompt was cancelled.
    bool PublishFiles(TWebServerClient &client, const QString &package, QStringList &media,
                      const QString &terminalIds, bool &waiting);
    void CheckUploadFiles(TWebServerClient &client, QStringList &media);
    void UploadFiles(TWebServerClient &client, const QStringList &media);
    bool UploadContent(TWebServerClient &client, const QString &package, const QString &terminalIds, bool &waiting);

    std::unique_ptr<TWebPublishContent> content_;
    QLineEdit *playlistName_ = nullptr;
    QCheckBox *downloadDate_ = nullptr;
    QCheckBox *downloadTime_ = nullptr;
    QDateEdit *dateStart_ = nullptr;
    QDateEdit *dateEnd_ = nullptr;
    QTimeEdit *timeStart_ = nullptr;
    QTimeEdit *timeEnd_ = nullptr;
};

// Publishes the open project (normal content) with the dialog, modally.
void ExecuteSendToWebForm(QWidget *mainWindow, const QString &fileName, model::TFileDB &project);

}  // namespace publish
