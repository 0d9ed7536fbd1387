/*
 * Builds the dialog, reads a batch file into the two-column list and sends the listed rows one
 * after another. LoadBatchFile fills pairs_, and UploadClick works from those rows, not from the
 * text of the file edit. Each row becomes a TLanPackageUpload of its own, whose lines and
 * percentages go to log_.
 */
#include "publish/ui/upload/batch_upload_form.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/config_manager.h"
#include "core/text_file_reader.h"
#include "core/ui/form_translator.h"
#include "core/ui/named.h"
#include "publish/player/player_file_uploader.h"
#include "publish/ui/send_log_page.h"
#include "publish/ui/upload/comma_text.h"
#include "publish/ui/upload/lan_package_upload.h"

namespace publish {

using core::Named;

namespace {

// The English captions, used when the list is built and again as the texts handed to the
// translator. The position here is the column number and the index in the translation key.
const char *const PairColumns[] = {"File", "Player IP"};

}  // namespace

// PlayerPort starts with the uploader's default and is read anew for each row, so a caller can
// change it before the upload. The form keeps a reference to config, which must outlive it.
TBatchUploadForm::TBatchUploadForm(QWidget *owner, core::TConfigManager &config)
    : TRunDialog(owner), PlayerPort(TPlayerFileUploader::PlayerPort), config_(config)
{
    setWindowTitle("Batch Upload...");
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    edtFile_ = Named(new QLineEdit(group), "edtFileName");
    auto *btnBrowse = Named(new QToolButton(group), "btnBrowse");
    btnBrowse->setText("...");
    auto *fileRow = new QHBoxLayout(group);
    fileRow->addWidget(Named(new QLabel("File Name:", group), "lblFileName"));
    fileRow->addWidget(edtFile_);
    fileRow->addWidget(btnBrowse);

    auto *splitter = Named(new QSplitter(Qt::Vertical, this), "spl1");
    pairs_ = Named(new QTreeWidget(splitter), "lsvFiles");
    pairs_->setRootIsDecorated(false);
    pairs_->setHeaderLabels({PairColumns[0], PairColumns[1]});
    pairs_->setColumnWidth(0, 360);
    log_ = Named(new TSendLogPage(splitter), "tsLog");
    // The batch dialog shows its lines only.
    log_->ProgressBar()->hide();
    splitter->addWidget(pairs_);
    splitter->addWidget(log_);

    connect(btnBrowse, &QToolButton::clicked, this, [this] { BrowseClick(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(splitter, 1);
    layout->addWidget(NewButtons("&Upload", "btnUpload", [this] { UploadClick(); }));
    FinishLayout({560, 420});
    FormTranslator().AfterLanguageChange = [this] { TranslateColumns(); };
    TranslateColumns();
}

TBatchUploadForm::~TBatchUploadForm() = default;

void TBatchUploadForm::TranslateColumns()
{
    // The keys are "lsvFiles.Columns[0]" for the file and "lsvFiles.Columns[1]" for the address.
    const platform::TTranslator &tr = FormTranslator().Translator();
    for (int i = 0; i < 2; ++i)
        pairs_->headerItem()->setText(
            i, tr.Lookup(QStringLiteral("lsvFiles.Columns[%1]").arg(i), QString::fromLatin1(PairColumns[i])));
}

void TBatchUploadForm::BrowseClick()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter("Text File (*.txt)");
    dialog.setDefaultSuffix("txt");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        LoadBatchFile(dialog.selectedFiles().first());
}

void TBatchUploadForm::LoadBatchFile(const QString &fileName)
{
    // The old rows go before the file is read, so if reading raises, the list is empty and not
    // left with another file's pairs.
    pairs_->clear();
    edtFile_->setText(fileName);
    const QStringList lines = core::TTextFileReader::ReadTextFile(fileName).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The carriage return of a Windows line end counts as a blank and drops off an unquoted
        // address. The line "my signs/a.dsc",player1 with its quotes gives the fields my
        // signs/a.dsc and player1.
        const QStringList fields = SplitCommaText(line);
        if (fields.size() >= 2)
            new QTreeWidgetItem(pairs_, QStringList{fields[0], fields[1]});
    }
}

void TBatchUploadForm::UploadClick()
{
    TBusyGuard busy(*this);
    log_->Clear();
    for (int i = 0; i < pairs_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = pairs_->topLevelItem(i);
        // The values follow the order of the struct's fields: FileName, Address, Port, Log,
        // Progress. A field added to the struct before the last one shifts them.
        TLanPackageUpload pair{row->text(0), row->text(1), PlayerPort, [this](const QString &text, bool succeeded) { log_->Log(text, succeeded); },
                               [this](int percent) { log_->SetProgress(percent); }};
        // Run works through the whole pair before it returns, so pair and its callbacks may end
        // with the loop step.
        pair.Run(config_);
    }
}

void ExecuteBatchUploadForm(QWidget *owner)
{
    // ConfigManager must exist here, as it is dereferenced at once.
    TBatchUploadForm form(owner, *core::ConfigManager);
    form.exec();
}

}  // namespace publish
