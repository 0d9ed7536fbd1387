// "Batch Upload...": sends the (file, player address) pairs of a batch file,
// one pair a line, in the notation of the upload dialogs' lists (so a path
// with blanks is quoted); a line with fewer than two fields is skipped and
// fields after the second are ignored. Each pair is a TLanPackageUpload of
// its own, its lines going into the log newest first. The first failure
// ends the run (the log keeps the lines so far, the uploader's failure line
// among them) and is raised to the caller. Stores no settings; keeps its
// size through TEditFormSizeController.
#pragma once

#include "publish/ui/run_dialog.h"

class QLineEdit;
class QSplitter;
class QTreeWidget;

namespace core {
class TConfigManager;
}

namespace publish {

class TSendLogPage;

class TBatchUploadForm : public TRunDialog {
    Q_OBJECT
public:
    TBatchUploadForm(QWidget *owner, core::TConfigManager &config);
    ~TBatchUploadForm() override;

    quint16 PlayerPort;

    void BrowseClick();
    // Clears the pair list, shows the file's name and lists its pairs.
    void LoadBatchFile(const QString &fileName);
    void UploadClick();

    QLineEdit *FileEdit() const { return edtFile_; }
    QTreeWidget *Pairs() const { return pairs_; }
    TSendLogPage *Log() const { return log_; }

private:
    void TranslateColumns();

    core::TConfigManager &config_;
    QLineEdit *edtFile_;
    QTreeWidget *pairs_;
    TSendLogPage *log_;
};

void ExecuteBatchUploadForm(QWidget *owner);

}  // namespace publish
