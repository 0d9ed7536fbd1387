/*
 * Lets the operator name a playlist and send the open project to the ticked signs. Start checks
 * the selection and hands over to Send, which exports one package and one media list, then has the
 * base class visit the signs with a step of its own for each. The project is held by reference, so
 * it must outlive the dialog.
 */
#include "publish/ui/send/send_to_sign_form.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "publish/export/package_export_controller.h"
#include "publish/ui/editor_export_parameter.h"
#include "publish/ui/temporary_package_file.h"
#include "publish/ui/terminals/sign_list_panel.h"

namespace publish {

TSendToSignForm::TSendToSignForm(QWidget *owner, const QString &fileName, model::TFileDB &project)
    : TSendToSignFormBase(owner, "Send to Sign..."), fileName_(fileName), project_(project)
{
    setObjectName("SendToSignForm");
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel("Playlist Name:", SettingsPage()));
    playlistName_ = new QLineEdit(SettingsPage());
    playlistName_->setObjectName("edtPlaylistName");
    row->addWidget(playlistName_, 1);
    // The base constructor has already put the sign panel into this layout, so index 0 places the
    // name row above it.
    SettingsLayout()->insertLayout(0, row);
    FinishLayout("TSendToSignForm", QSize(520, 420));
}

// The name is filled in on the first show only, so showing the dialog again keeps what was typed.
// completeBaseName drops just the last suffix: "lobby.v2.abc" gives "lobby.v2".
void TSendToSignForm::showEvent(QShowEvent *event)
{
    TSendToSignFormBase::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    playlistName_->setText(QFileInfo(fileName_).completeBaseName());
}

QList<QWidget *> TSendToSignForm::RunControls() const
{
    return TSendToSignFormBase::RunControls() << playlistName_;
}

void TSendToSignForm::Start()
{
    if (CheckTicked())
        Send();
}

void TSendToSignForm::Send()
{
    const QList<TPlayerInfo> signs = SignPanel()->TickedPlayers();
    const QString playlistName = playlistName_->text();
    Run([&] {
        const QString package = TemporaryPackageFileName(*core::ConfigManager, fileName_);
        TPackageExportController controller(EditorExportParameter(*core::ConfigManager, dtPlayer));
        controller.OnMessage = [this](TPackageExportController *, const QString &text, bool succeeded) {
            Log(text, succeeded);
        };
        QStringList media;
        controller.ExportForSign(playlistName, project_, package, media);

        SendToSigns(signs, [&](TPlayerFileUploader &uploader, const TPlayerInfo &) {
            // Each sign starts from its own copy, because the check narrows the list and the next
            // sign needs the full one.
            QStringList missing = media;
            uploader.CheckUploadFiles(missing, [this](const QString &text) { Log(text, true); });
            for (const QString &file : missing)
                uploader.UploadMedia(QFileInfo(file).fileName(), file);
            Log(QStringLiteral("Uploading package \"%1\"...").arg(QFileInfo(package).fileName()), true);
            uploader.UploadPackage(playlistName, package);
        });
        // Also reached when a sign failed, since SendToSigns handles those failures itself.
        Log("Finished.", true);
    });
}

void ExecuteSendToSignForm(QWidget *mainWindow, const QString &fileName, model::TFileDB &project)
{
    TSendToSignForm form(mainWindow, fileName, project);
    form.exec();
}

}  // namespace publish
