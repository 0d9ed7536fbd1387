/*
 * Builds the widgets, takes file paths and player addresses from two edits and hands them to the
 * subclass's Send. The edits are the dialog's working state: BrowseClick overwrites the file edit,
 * UploadClick parses both at the moment of the click, and the destructor copies their text out.
 * Progress comes back through ShowProgress while UploadClick is still on the stack.
 */
#include "publish/ui/upload/lan_upload_form.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ui/named.h"
#include "core/upload_settings.h"
#include "publish/ui/upload/comma_text.h"

namespace publish {

using core::Named;

// The settings and the file setting are kept as references and written in the destructor, so both
// must outlive the dialog. The kind is copied, but its texts are bare pointers that BrowseClick
// reads later.
TLanUploadForm::TLanUploadForm(QWidget *owner, const TKind &kind, core::TUploadSettings &settings,
                               QString &fileSetting)
    : TRunDialog(owner), kind_(kind), settings_(settings), fileSetting_(fileSetting)
{
    setWindowTitle(QString::fromLatin1(kind.caption));
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    edtFile_ = Named(new QLineEdit(group), "edtFileName");
    btnBrowse_ = Named(new QToolButton(group), "btnBrowse");
    btnBrowse_->setText("...");
    edtAddress_ = Named(new QLineEdit(group), "edtPlayerIPAddress");
    progress_ = Named(new QProgressBar(group), "pb1");
    progress_->setRange(0, 100);
    progress_->setValue(0);
    auto *fields = new QGridLayout(group);
    fields->addWidget(Named(new QLabel(QString::fromLatin1(kind.fileLabel), group), "lblFileName"), 0, 0);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(edtFile_);
    fileRow->addWidget(btnBrowse_);
    fields->addLayout(fileRow, 1, 0);
    fields->addWidget(
        Named(new QLabel("Player IP Address (multiple IP sparate with comma):", group), "lblPlayerIPAddress"), 2, 0);
    fields->addWidget(edtAddress_, 3, 0);
    fields->addWidget(progress_, 4, 0);
    fields->setRowStretch(5, 1);

    connect(btnBrowse_, &QToolButton::clicked, this, [this] { BrowseClick(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(NewButtons("&Upload", "btnUpload", [this] { UploadClick(); }));

    edtFile_->setText(fileSetting_);
    edtAddress_->setText(settings_.PlayerIPAddress);
}

void TLanUploadForm::Finish() { FinishLayout({460, 210}); }

// Runs however the dialog was closed, so the edits are stored without an upload too. The widgets
// are still alive here; the base class deletes them afterwards.
TLanUploadForm::~TLanUploadForm()
{
    fileSetting_ = edtFile_->text();
    settings_.PlayerIPAddress = edtAddress_->text();
}

// In single mode a comma is part of the path: "a,b.upgrade" stays one file. An empty edit gives an
// empty list there, so a loop over the files does nothing.
QStringList TLanUploadForm::Files() const
{
    if (kind_.multiple)
        return SplitCommaText(edtFile_->text());
    return edtFile_->text().isEmpty() ? QStringList() : QStringList{edtFile_->text()};
}

QStringList TLanUploadForm::Addresses() const { return SplitCommaText(edtAddress_->text()); }

void TLanUploadForm::BrowseClick()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(kind_.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setNameFilters({QString::fromLatin1(kind_.filterName), "All Files (*)"});
    dialog.setDefaultSuffix(QString::fromLatin1(kind_.suffix));
    // With several files the edit holds a list, not a path, so preselecting is left to single
    // mode.
    if (!kind_.multiple && QFileInfo::exists(edtFile_->text()))
        dialog.selectFile(QFileInfo(edtFile_->text()).absoluteFilePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    edtFile_->setText(kind_.multiple ? JoinCommaText(dialog.selectedFiles()) : dialog.selectedFiles().first());
}

void TLanUploadForm::UploadClick()
{
    TBusyGuard busy(*this);
    progress_->setValue(0);
    Send(Files(), Addresses());
}

void TLanUploadForm::ShowProgress(int percent)
{
    progress_->setValue(percent);
    // Lets the bar repaint while the click handler is still busy; other pending events, such as
    // clicks, are delivered too.
    QCoreApplication::processEvents();
}

void TLanUploadForm::SendOverOneUploader(const QStringList &files, const QStringList &addresses,
                                         TUploadCommand upload)
{
    TPlayerFileUploader uploader;
    uploader.Connection().SetPort(PlayerPort);
    uploader.OnProgress = [this](TPlayerFileUploader *, int percent) { ShowProgress(percent); };
    // Two files and two addresses give f1 to a1, f1 to a2, f2 to a1, f2 to a2, with a new Connect
    // for each pair. An exception leaves the remaining pairs unsent. The remote name drops just
    // the last extension: "x/a.b.upgrade" is sent as "a.b".
    for (const QString &file : files) {
        for (const QString &address : addresses) {
            uploader.Connect(address);
            uploader.ReadPlayerInfo();
            (uploader.*upload)(QFileInfo(file).completeBaseName(), file);
        }
    }
}

}  // namespace publish
