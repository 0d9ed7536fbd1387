// "Batch Upload...": sends the (file, player address) pairs of a batch file,
// one pair a line, in the notation of the upload dialogs' lists (so a path
// with blanks is quoted); a line with fewer than two fields is skipped and
// fields after the second are ignored. Each pair is a TLanPackageUpload of
// its own, its lines going into the log newest first. The first failure
// ends the run (the log keeps the lines so far, the uploader's failure line
// among them) and is raised to the caller. Stores no settings; keeps its
// size through TEditFormSizeController.
#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;

namespace core {
class TConfigManager;
class TFormTranslator;
}  // namespace core

namespace publish {

class TSendLogPage;

class TBatchUploadForm : public QDialog {
    Q_OBJECT
public:
    TBatchUploadForm(QWidget *owner, core::TConfigManager &config);
    ~TBatchUploadForm() override;

    quint16 PlayerPort;

    void BrowseClick();
    // Clears the pair list, shows the file's name and lists its pairs.
    void LoadBatchFile(const QString &fileName);
    void UploadClick();
    bool Uploading() const { return uploading_; }

    QLineEdit *FileEdit() const { return edtFile_; }
    QTreeWidget *Pairs() const { return pairs_; }
    TSendLogPage *Log() const { return log_; }
    QPushButton *UploadButton() const { return btnUpload_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void TranslateColumns();

    core::TConfigManager &config_;
    bool uploading_ = false;
    QLineEdit *edtFile_;
    QTreeWidget *pairs_;
    TSendLogPage *log_;
    QPushButton *btnUpload_;
    std::unique_ptr<core::TFormTranslator> translator_;
};

void ExecuteBatchUploadForm(QWidget *owner);

}  // namespace publish
