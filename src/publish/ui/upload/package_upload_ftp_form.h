// "Upload Package (FTP)...": sends package files, one after the other and
// each over its own connection, to an FTP server, from which terminals fetch
// them. The file list (comma-separated), server, port, passive switch, user
// name and password come from section "UploadPackage" when the dialog is
// made and are stored when it goes (the password kept protected in the
// settings file; a port text that is no whole number from 1 to 65535 leaves
// the stored port as it was, and closing the dialog with one says so in a
// warning that gives the conversion error and the port that stays).
//
// Upload converts the port text first (a bad one fails before anything is
// sent), then sends every file; the first failure ends the run and is
// raised to the caller (the application's handler). While it runs the
// dialog refuses to close; "&Close" stops the running transfer instead.
// Keeps its size through TEditFormSizeController.
#pragma once

#include "publish/ui/run_dialog.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;

namespace core {
class TConfigManager;
}

namespace publish {

class TFtpUploader;

class TPackageUploadFTPForm : public TRunDialog {
    Q_OBJECT
public:
    TPackageUploadFTPForm(QWidget *owner, core::TConfigManager &config);
    ~TPackageUploadFTPForm() override;

    void UploadClick();
    void BrowseClick();

    // Closing (not while running) first warns of a port that will not be stored.
    void reject() override;

    // The port text as a port number; raises EConvertError's message.
    static quint16 PortOf(const QString &text);

    QLineEdit *FileEdit() const { return edtFile_; }
    QLineEdit *ServerEdit() const { return edtServer_; }
    QLineEdit *PortEdit() const { return edtPort_; }
    QCheckBox *PassiveBox() const { return chkPassive_; }
    QLineEdit *UserEdit() const { return edtUser_; }
    QLineEdit *PasswordEdit() const { return edtPassword_; }
    QProgressBar *Progress() const { return progress_; }

protected:
    // Stops the running transfer.
    void StopRun() override;

private:
    core::TConfigManager &config_;
    TFtpUploader *running_ = nullptr;
    QLineEdit *edtFile_;
    QLineEdit *edtServer_;
    QLineEdit *edtPort_;
    QCheckBox *chkPassive_;
    QLineEdit *edtUser_;
    QLineEdit *edtPassword_;
    QProgressBar *progress_;
};

void ExecutePackageUploadFTPForm(QWidget *owner);

}  // namespace publish
