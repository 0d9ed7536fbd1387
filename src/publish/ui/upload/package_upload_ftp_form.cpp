/*
 * Edits the FTP settings and sends the listed files through one TFtpUploader that lives on
 * UploadClick's stack. During a run running_ points at that uploader, which is how StopRun,
 * entered from the event processing in the progress callback, reaches it. PortOf is the one check
 * of the port text; uploading, closing and storing all use it, and each treats its exception
 * differently.
 */
#include "publish/ui/upload/package_upload_ftp_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "core/ui/message_box.h"
#include "core/ui/named.h"
#include "core/upload_package_settings.h"
#include "publish/ftp/ftp_uploader.h"
#include "publish/ui/upload/comma_text.h"

namespace publish {

using core::Named;

namespace {

// A type of its own lets the destructor and reject catch a bad port without swallowing other
// errors. It is local to this file, so callers elsewhere can catch it just as platform::Exception.
class EConvertError : public platform::Exception {
public:
    using Exception::Exception;
};

}  // namespace

// Surrounding blanks are ignored, so " 21 " gives 21. Empty text, "abc" and a number too big for
// int fail the conversion; "0" and "70000" convert but fail the range check, which also makes the
// cast to quint16 lossless.
quint16 TPackageUploadFTPForm::PortOf(const QString &text)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    if (port < 1 || port > 65535)
        throw EConvertError(QStringLiteral("'%1' is not a valid port number").arg(text));
    return static_cast<quint16>(port);
}

TPackageUploadFTPForm::TPackageUploadFTPForm(QWidget *owner, core::TConfigManager &config)
    : TRunDialog(owner), config_(config)
{
    setWindowTitle("Upload Package (FTP)...");
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    edtFile_ = Named(new QLineEdit(group), "edtFileName");
    auto *btnBrowse = Named(new QToolButton(group), "btnBrowse");
    btnBrowse->setText("...");
    edtServer_ = Named(new QLineEdit(group), "edtServer");
    edtPort_ = Named(new QLineEdit(group), "edtPort");
    chkPassive_ = Named(new QCheckBox("Passive Mode.", group), "chkPassive");
    edtUser_ = Named(new QLineEdit(group), "edtUserName");
    edtPassword_ = Named(new QLineEdit(group), "edtPassword");
    edtPassword_->setEchoMode(QLineEdit::Password);
    progress_ = Named(new QProgressBar(group), "pb1");
    progress_->setRange(0, 100);
    progress_->setValue(0);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(edtFile_);
    fileRow->addWidget(btnBrowse);
    auto *fields = new QFormLayout(group);
    fields->addRow(Named(new QLabel("Package File:", group), "lblFileName"), fileRow);
    fields->addRow(Named(new QLabel("Server:", group), "lblServer"), edtServer_);
    fields->addRow(Named(new QLabel("Port:", group), "lblPort"), edtPort_);
    fields->addRow(QString(), chkPassive_);
    fields->addRow(Named(new QLabel("User Name:", group), "lblUserName"), edtUser_);
    fields->addRow(Named(new QLabel("Password:", group), "lblPassword"), edtPassword_);
    fields->addRow(progress_);

    connect(btnBrowse, &QToolButton::clicked, this, [this] { BrowseClick(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(NewButtons("&Upload", "btnUpload", [this] { UploadClick(); }));

    const core::TUploadPackageSettings &settings = config_.UploadPackageSettings();
    edtFile_->setText(settings.PackageFileName);
    edtServer_->setText(settings.FtpServer);
    edtPort_->setText(QString::number(settings.FtpPort));
    chkPassive_->setChecked(settings.FtpPassive);
    edtUser_->setText(settings.FtpUserName);
    edtPassword_->setText(settings.FtpPassword);

    FinishLayout({460, 290});
}

TPackageUploadFTPForm::~TPackageUploadFTPForm()
{
    core::TUploadPackageSettings &settings = config_.UploadPackageSettings();
    settings.PackageFileName = edtFile_->text();
    settings.FtpServer = edtServer_->text();
    // An exception leaving a destructor would end the program, so the conversion error stops here.
    // PortOf throws before the assignment, and the fields after it are still stored.
    try {
        settings.FtpPort = PortOf(edtPort_->text());
    } catch (const EConvertError &) {
        // The stored port stays as it was.
    }
    settings.FtpPassive = chkPassive_->isChecked();
    settings.FtpUserName = edtUser_->text();
    settings.FtpPassword = edtPassword_->text();
}

// The warning does not keep the dialog open: the base reject follows in either case. During a run
// the port check is skipped and the base class decides alone.
void TPackageUploadFTPForm::reject()
{
    if (!Running()) {
        try {
            PortOf(edtPort_->text());
        } catch (const EConvertError &e) {
            core::ShowMessageBox(QStringLiteral("%1\nThe port is not stored; it stays %2.")
                                     .arg(e.Message())
                                     .arg(config_.UploadPackageSettings().FtpPort),
                                 core::mkWarning);
        }
    }
    TRunDialog::reject();
}

// Outside UploadClick running_ is null, so a call without a transfer does nothing.
void TPackageUploadFTPForm::StopRun()
{
    if (running_)
        running_->Stop();
}

void TPackageUploadFTPForm::BrowseClick()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters({"Package File (*.package)", "All Files (*)"});
    dialog.setDefaultSuffix("package");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        edtFile_->setText(JoinCommaText(dialog.selectedFiles()));
}

void TPackageUploadFTPForm::UploadClick()
{
    TBusyGuard busy(*this);
    progress_->setValue(0);
    TFtpUploader uploader;
    running_ = &uploader;
    // Clears running_ on each way out, exceptions included. Locals are destroyed in reverse order,
    // so this happens before the uploader itself goes and StopRun is not left with a dangling
    // pointer.
    struct TForget {
        TFtpUploader *&running;
        ~TForget() { running = nullptr; }
    } forget{running_};
    uploader.OnProgress = [this](TFtpUploader *, int percent) {
        progress_->setValue(percent);
        QCoreApplication::processEvents();
    };
    // The port is converted once for the run; the other fields are read again for each file.
    const quint16 port = PortOf(edtPort_->text());
    for (const QString &file : SplitCommaText(edtFile_->text()))
        uploader.Upload(edtServer_->text(), port, file, edtPassword_->text(), edtUser_->text(),
                        chkPassive_->isChecked());
}

// The form is a local, so its destructor has stored the settings by the time this returns.
// core::ConfigManager must be set, as it is dereferenced here.
void ExecutePackageUploadFTPForm(QWidget *owner)
{
    TPackageUploadFTPForm form(owner, *core::ConfigManager);
    form.exec();
}

}  // namespace publish
