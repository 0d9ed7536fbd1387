/*
 * Collects a playlist name, an optional download window and the terminals, then exports the
 * content and publishes it through the web server. Start checks the selection, and Upload does the
 * rest within one Run call: export, file check, media upload, package upload. The media list
 * travels through these steps by reference and shrinks on the way. The result dialog opens only
 * after Run has completed and the package was accepted.
 */
#include "publish/ui/send/send_to_web_form.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "core/date_time_text.h"
#include "core/ui/message_box.h"
#include "publish/operation_canceled.h"
#include "publish/ui/editor_export_parameter.h"
#include "publish/ui/send/project_web_content.h"
#include "publish/ui/send/publish_account_form.h"
#include "publish/ui/send/publish_result_form.h"
#include "publish/ui/send/web_publish_content.h"
#include "publish/ui/send_log_page.h"
#include "publish/ui/temporary_package_file.h"
#include "publish/ui/terminals/stored_web_server_account.h"
#include "publish/ui/terminals/terminal_select_frame.h"
#include "publish/web/web_server_client.h"
#include "publish/web/web_server_error.h"

namespace publish {

// Takes ownership of the content, which therefore lives as long as the dialog. The base
// constructor has already added the terminal selection, so the fields are inserted at index 0 to
// stand above it.
TSendToWebForm::TSendToWebForm(QWidget *owner, std::unique_ptr<TWebPublishContent> content)
    : TWebSendFormBase(owner, "Send to WEB..."), content_(std::move(content))
{
    setObjectName("SendToWebForm");
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel("Playlist Name:", SettingsPage()), 0, 0);
    playlistName_ = new QLineEdit(SettingsPage());
    playlistName_->setObjectName("edtPlaylistName");
    fields->addWidget(playlistName_, 0, 1, 1, 4);

    downloadDate_ = new QCheckBox("Download Date:", SettingsPage());
    downloadDate_->setObjectName("chkDownloadDate");
    dateStart_ = new QDateEdit(SettingsPage());
    dateStart_->setObjectName("dtpDateStart");
    dateEnd_ = new QDateEdit(SettingsPage());
    dateEnd_->setObjectName("dtpDateEnd");
    for (QDateEdit *picker : {dateStart_, dateEnd_}) {
        picker->setDisplayFormat("yyyy/MM/dd");
        picker->setCalendarPopup(true);
    }
    fields->addWidget(downloadDate_, 1, 0);
    fields->addWidget(new QLabel("Start:", SettingsPage()), 1, 1);
    fields->addWidget(dateStart_, 1, 2);
    fields->addWidget(new QLabel("End:", SettingsPage()), 1, 3);
    fields->addWidget(dateEnd_, 1, 4);

    downloadTime_ = new QCheckBox("Download Time:", SettingsPage());
    downloadTime_->setObjectName("chkDownloadTime");
    timeStart_ = new QTimeEdit(SettingsPage());
    timeStart_->setObjectName("dtpTimeStart");
    timeEnd_ = new QTimeEdit(SettingsPage());
    timeEnd_->setObjectName("dtpTimeEnd");
    for (QTimeEdit *picker : {timeStart_, timeEnd_})
        picker->setDisplayFormat("HH:mm:ss");
    fields->addWidget(downloadTime_, 2, 0);
    fields->addWidget(new QLabel("Start:", SettingsPage()), 2, 1);
    fields->addWidget(timeStart_, 2, 2);
    fields->addWidget(new QLabel("End:", SettingsPage()), 2, 3);
    fields->addWidget(timeEnd_, 2, 4);
    fields->setColumnStretch(2, 1);
    fields->setColumnStretch(4, 1);
    SettingsLayout()->insertLayout(0, fields);

    // A timed-play list has no download window: its controls are not used.
    downloadDate_->setEnabled(content_->UsesDownloadWindow());
    // The boxes start unchecked, so when they are disabled here the pickers stay disabled too, and
    // Upload takes its "ANYDATE" and "ANYTIME" branches.
    downloadTime_->setEnabled(content_->UsesDownloadWindow());
    connect(downloadDate_, &QCheckBox::toggled, this, [this] { UpdatePickers(); });
    connect(downloadTime_, &QCheckBox::toggled, this, [this] { UpdatePickers(); });
    FinishLayout("TSendToWebForm", QSize(560, 480));
}

// Defined here because the header only forward-declares TWebPublishContent, and unique_ptr needs
// the complete type to delete it.
TSendToWebForm::~TSendToWebForm() = default;

// Each pair of pickers follows its own check box, so a date window and a time window can be set
// independently of each other.
void TSendToWebForm::UpdatePickers()
{
    dateStart_->setEnabled(downloadDate_->isChecked());
    dateEnd_->setEnabled(downloadDate_->isChecked());
    timeStart_->setEnabled(downloadTime_->isChecked());
    timeEnd_->setEnabled(downloadTime_->isChecked());
}

// Called by the base class on the first show only, so later shows keep the operator's entries.
// Both dates start as today and both times as midnight.
void TSendToWebForm::FirstShown()
{
    playlistName_->setText(QFileInfo(content_->FileName()).completeBaseName());
    const QDate today = core::DaysToDate(core::NowDays());
    dateStart_->setDate(today);
    dateEnd_->setDate(today);
    timeStart_->setTime(QTime(0, 0));
    timeEnd_->setTime(QTime(0, 0));
    // The toggled signal fires only on a change, so the initial state of the pickers has to be set
    // explicitly.
    UpdatePickers();
}

QList<QWidget *> TSendToWebForm::RunControls() const
{
    return TWebSendFormBase::RunControls()
           << QList<QWidget *>{playlistName_, downloadDate_, downloadTime_, dateStart_, dateEnd_, timeStart_, timeEnd_};
}

void TSendToWebForm::Start()
{
    if (TerminalFrame()->GetTerminalIdList().isEmpty()) {
        core::ShowMessageBox(Text("selectterminal", "Select an terminal please."), core::mkWarning);
        return;
    }
    Upload();
}

// The terminal ids are read once, before the run, and the same text is used for both attempts at
// publishing. The lambda sets published and waiting by reference, and both are read after Run
// returns. They start as false, so a run that ends early opens no result dialog.
void TSendToWebForm::Upload()
{
    const QString terminalIds = TerminalFrame()->GetTerminalIdList();
    bool published = false;
    bool waiting = false;
    const bool completed = Run([&] {
        const QString package = TemporaryPackageFileName(*core::ConfigManager, content_->FileName());
        TWebExportRequest request;
        request.Name = playlistName_->text();
        request.Target = package;
        request.ServerUrl = StoredDownloadServerUrl();
        TPackageExportParameter &parameter = request.Parameter;
        // Assigns the whole structure through the reference into request.Parameter. It has to come
        // before the window fields below, which it would otherwise overwrite.
        parameter = EditorExportParameter(*core::ConfigManager, TerminalFrame()->GetDeviceTypes());
        if (downloadDate_->isChecked()) {
            parameter.DownloadDateType = "DATE";
            // In this format "mm" next to the year and day is the month. The picker shows slashes,
            // while the package gets dashes.
            parameter.DownloadBeginDate = core::FormatDateTime("yyyy-mm-dd", core::DateToDays(dateStart_->date()));
            parameter.DownloadEndDate = core::FormatDateTime("yyyy-mm-dd", core::DateToDays(dateEnd_->date()));
        } else {
            parameter.DownloadDateType = "ANYDATE";
        }
        if (downloadTime_->isChecked()) {
            parameter.DownloadTimeType = "TIME";
            parameter.DownloadBeginTime = core::FormatDateTime("hh:mm", core::TimeToDays(timeStart_->time()));
            parameter.DownloadEndTime = core::FormatDateTime("hh:mm", core::TimeToDays(timeEnd_->time()));
        } else {
            parameter.DownloadTimeType = "ANYTIME";
        }
        request.Log = [this](const QString &text, bool succeeded) { Log(text, succeeded); };
        QStringList media;
        content_->Export(request, media);
        // A timed-play list names a video once per item that plays it; the
        // server needs each copy checked and sent once.
        media.removeDuplicates();

        TWebServerClient client(StoredWebServerAccount());
        FollowTransfers(client);
        // Every opened file sets a new range, so the bar starts again from zero for each one. With
        // a size of 5000, position 1250 shows as 25 percent.
        client.OnFileOpen = [this](qint64 size) { LogPage()->SetRange(size); };
        client.OnFileProgress = [this](qint64 position) { LogPage()->SetProgress(position); };
        published = PublishFiles(client, package, media, terminalIds, waiting);
        if (published)
            Log("Finished.", true);
    });
    // A cancelled account prompt lets the run complete but leaves published false, so both flags
    // are needed.
    if (completed && published)
        ExecutePublishResultForm(this, waiting);
}

// The check removes entries from media in place, and the upload then sends what is left. The
// package goes last, so an exception in either earlier step leaves it unpublished.
bool TSendToWebForm::PublishFiles(TWebServerClient &client, const QString &package, QStringList &media,
                                  const QString &terminalIds, bool &waiting)
{
    CheckUploadFiles(client, media);
    UploadFiles(client, media);
    return UploadContent(client, package, terminalIds, waiting);
}

// The names returned by the client are those that need no upload, and each one takes an entry off
// the list. Names are compared without their folder: with media "tmp/a.mp4" and "tmp/b.mp4", a
// reply of "a.mp4" leaves only "tmp/b.mp4". An empty reply leaves the list as it was.
void TSendToWebForm::CheckUploadFiles(TWebServerClient &client, QStringList &media)
{
    Log("Checking upload files...", true);
    for (const QString &name : client.CheckUploadFiles(media)) {
        for (qsizetype i = 0; i < media.size(); ++i) {
            if (QFileInfo(media[i]).fileName() == name) {
                media.removeAt(i);
                Log(QStringLiteral("Ignore file \"%1\".").arg(name), true);
                // Removing an entry shifts the ones after it, so the scan stops here and starts
                // afresh for the next name.
                break;
            }
        }
    }
}

void TSendToWebForm::UploadFiles(TWebServerClient &client, const QStringList &media)
{
    for (const QString &file : media) {
        Log(QStringLiteral("Uploading file \"%1\"...").arg(QFileInfo(file).fileName()), true);
        client.UploadFile(file);
    }
}

// Publishes with the stored account first and asks for another only after an EWebServerError;
// unrelated exceptions leave the method at once. Returning false means that the operator cancelled
// the prompt. The waiting flag is written only when an upload returns normally.
bool TSendToWebForm::UploadContent(TWebServerClient &client, const QString &package, const QString &terminalIds,
                                   bool &waiting)
{
    Log(QStringLiteral("Uploading package \"%1\"...").arg(QFileInfo(package).fileName()), true);
    const TWebServerAccount stored = StoredWebServerAccount();
    const QString contentType = content_->ContentType();
    const QString caption = playlistName_->text();
    try {
        waiting = client.UploadContent(package, contentType, caption, terminalIds, stored.Username, stored.Password, 1);
        return true;
    } catch (const EWebServerError &e) {
        // A dead server must not pass for a wrong password: say why before asking.
        Log(QStringLiteral("Publishing with the stored account failed: %1").arg(e.Message()), false);
    }
    QString userName, password;
    if (!ExecutePublishAccountForm(this, userName, password)) {
        Log(EOperationCanceled().Message(), false);
        return false;
    }
    Log("Uploading package again.", true);
    // The last argument is the number of attempts, one for the stored account and three for the
    // typed one. No handler surrounds this call, so a final failure passes through to the caller
    // of Upload's lambda.
    waiting = client.UploadContent(package, contentType, caption, terminalIds, userName, password, 3);
    return true;
}

// exec blocks until the dialog closes, and the content is freed with the form after that. The
// project must stay alive throughout.
void ExecuteSendToWebForm(QWidget *mainWindow, const QString &fileName, model::TFileDB &project)
{
    TSendToWebForm form(mainWindow, std::make_unique<TProjectWebContent>(fileName, project));
    form.exec();
}

}  // namespace publish
