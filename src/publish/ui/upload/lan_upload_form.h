// The pattern of the three single LAN upload dialogs (package, setting and
// upgrade files): group "Info:" with the file edit and its browse button, the
// comma-separated player addresses, a progress bar, "&Upload" and "&Close".
// The edits are filled from the dialog's settings section when it is made
// and written back when it goes. Upload sends the files to every address
// through the subclass's Send; the first failure ends the run and is raised
// to the caller (the application's handler). While a run goes on the dialog
// refuses to close.
//
// A subclass gives its texts and its file setting, calls Finish at the end
// of its constructor (the size controller and translator need the final
// class) and sends in Send.
#pragma once

#include <QStringList>

#include "publish/player/player_file_uploader.h"
#include "publish/ui/run_dialog.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;

namespace core {
class TUploadSettings;
}

namespace publish {

class TLanUploadForm : public TRunDialog {
    Q_OBJECT
public:
    struct TKind {
        const char *caption;
        const char *fileLabel;
        // Several files, as a comma-separated list, or one path.
        bool multiple;
        const char *suffix;      // default suffix of the browse dialog
        const char *filterName;  // "Package File (*.package)"
    };

    ~TLanUploadForm() override;

    // The players' upload port; tests point it at their fake players.
    quint16 PlayerPort = TPlayerFileUploader::PlayerPort;

    void UploadClick();
    void BrowseClick();
    // The file edit's files: the list split, or the one path.
    QStringList Files() const;
    QStringList Addresses() const;

    QLineEdit *FileEdit() const { return edtFile_; }
    QLineEdit *AddressEdit() const { return edtAddress_; }
    QProgressBar *Progress() const { return progress_; }

protected:
    TLanUploadForm(QWidget *owner, const TKind &kind, core::TUploadSettings &settings, QString &fileSetting);
    void Finish();

    virtual void Send(const QStringList &files, const QStringList &addresses) = 0;
    // Sets the bar and lets the interface paint.
    void ShowProgress(int percent);
    // Every file to every address over one uploader: Connect, ReadPlayerInfo
    // and the upload command, under the file name without folder and
    // extension.
    using TUploadCommand = void (TPlayerFileUploader::*)(const QString &remoteName, const QString &fileName);
    void SendOverOneUploader(const QStringList &files, const QStringList &addresses, TUploadCommand upload);

private:
    TKind kind_;
    core::TUploadSettings &settings_;
    QString &fileSetting_;

    QLineEdit *edtFile_;
    QToolButton *btnBrowse_;
    QLineEdit *edtAddress_;
    QProgressBar *progress_;
};

}  // namespace publish
