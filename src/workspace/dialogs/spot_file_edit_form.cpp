/*
 * Common base for dialogs that edit a spot backed by a file: caption, file name with its menus,
 * and a display schedule. A derived form adds its rows, calls FinishSpotForm to place the buttons,
 * and supplies the values of its own kind through LoadKindValues and SaveKindValues. The schedule
 * is edited on copies in periods_, which reach the spot only in SaveSpot. The loading_ flag
 * separates filling the form from a change made by the user.
 */
#include "workspace/dialogs/spot_file_edit_form.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ui/file_open_utility_dialogs.h"
#include "core/ui/named.h"
#include "core/ui/shell_file_commands.h"
#include "model/spot_item.h"
#include "workspace/dialogs/spot_schedule_edit_form.h"

namespace workspace {

using core::Named;

namespace {

// Background of the file name field while its text does not name an existing file.
const QColor MissingFileColor(255, 163, 177);

}  // namespace

TSpotFileEditForm::TSpotFileEditForm(QWidget *owner, const QString &caption, const QString &filter)
    : TCustomEditForm(owner), filter_(filter)
{
    setWindowTitle(caption);
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    fields_ = new QFormLayout(group);
    caption_ = Named(new QLineEdit(group), "edt1");
    fileName_ = Named(new QLineEdit(group), "edt2");
    // Kept so that edt2Change can return to the normal colours after the missing-file colour.
    filePalette_ = fileName_->palette();
    fileButton_ = Named(new QToolButton(group), "btn1");
    fileButton_->setText("...");
    fileMenuButton_ = Named(new QToolButton(group), "btn2");
    fileMenuButton_->setArrowType(Qt::DownArrow);
    auto *fileRow = new QHBoxLayout;
    fileRow->setSpacing(0);
    fileRow->addWidget(fileName_);
    fileRow->addSpacing(4);
    fileRow->addWidget(fileButton_);
    fileRow->addWidget(fileMenuButton_);
    fields_->addRow(Named(new QLabel("Caption:", group), "lbl1"), caption_);
    fields_->addRow(Named(new QLabel("File Name:", group), "lbl2"), fileRow);

    fileMenu_ = Named(new QMenu(this), "pmFile");
    selectFileAction_ = Named(fileMenu_->addAction("Select File..."), "SelectFile1");
    editFileAction_ = Named(fileMenu_->addAction("Edit File..."), "EditFile1");
    showInFolderAction_ = Named(fileMenu_->addAction("Show In Folder..."), "ShowInFolder1");
    fileMenu_->setDefaultAction(selectFileAction_);
    optionsMenu_ = Named(new QMenu(this), "pmOptions");
    displayScheduleAction_ = Named(optionsMenu_->addAction("Set Display Schedule..."), "Setdisplayschedule1");
    optionsButton_ = Named(new QPushButton("&Options", this), "btnOptions");
    optionsButton_->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);

    connect(fileButton_, &QToolButton::clicked, this, &TSpotFileEditForm::btn1Click);
    connect(fileMenuButton_, &QToolButton::clicked, this, &TSpotFileEditForm::btn2Click);
    connect(fileName_, &QLineEdit::textChanged, this, &TSpotFileEditForm::edt2Change);
    connect(selectFileAction_, &QAction::triggered, this, &TSpotFileEditForm::SelectFile1Click);
    connect(editFileAction_, &QAction::triggered, this, &TSpotFileEditForm::EditFile1Click);
    connect(showInFolderAction_, &QAction::triggered, this, &TSpotFileEditForm::ShowInFolder1Click);
    connect(optionsButton_, &QPushButton::clicked, this, &TSpotFileEditForm::btnOptionsClick);
    connect(displayScheduleAction_, &QAction::triggered, this, &TSpotFileEditForm::Setdisplayschedule1Click);
}

// Defined here, where the period type owned through periods_ is complete, as deleting it requires.
TSpotFileEditForm::~TSpotFileEditForm() = default;

// LoadSpot uses the combo box without a null test, so this must run before a spot is loaded. The
// same holds for AddRepeatTimesRow.
void TSpotFileEditForm::AddAspectRatioRow()
{
    aspectRatio_ = Named(new QComboBox(this), "cbo1");
    aspectRatio_->addItems({"Preserve Aspect Ratio", "Stretch to Fill Window"});
    fields_->addRow(Named(new QLabel("Aspect Ratio:", this), "lbl3"), aspectRatio_);
}

void TSpotFileEditForm::AddRepeatTimesRow()
{
    repeatTimes_ = Named(new QSpinBox(this), "edt3");
    repeatTimes_->setRange(1, 1000);
    fields_->addRow(Named(new QLabel("Repeat Times:", this), "lbl4"), repeatTimes_);
}

// Call it after the optional rows are in place. The casts hold because the constructor installed a
// QVBoxLayout, and inserting at 0 puts Options at the left of the button row.
void TSpotFileEditForm::FinishSpotForm()
{
    QHBoxLayout *buttons = NewButtonRow();
    buttons->insertWidget(0, optionsButton_);
    static_cast<QVBoxLayout *>(layout())->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(buttons);
    setMinimumWidth(420);
    FinishForm(TSizing::Remembered);
}

void TSpotFileEditForm::LoadSpot(const model::TSpotItem &spot)
{
    // Setting the file name below emits textChanged; the flag stops that from replacing the stored
    // caption with one made from the file name.
    loading_ = true;
    caption_->setText(spot.Caption());
    fileName_->setText(spot.FileName());
    // Called directly because setText emits nothing when the text is unchanged. A spot with an
    // empty file name would otherwise miss the missing-file colour.
    edt2Change();
    repeatTimes_->setValue(spot.RepeatTimes());
    aspectRatio_->setCurrentIndex(spot.AspectRatio() < aspectRatio_->count() ? spot.AspectRatio() : -1);
    LoadKindValues(spot);
    // Drops copies left from an earlier load, so that periods do not pile up when the form is
    // loaded again.
    FreePeriodCopies();
    for (int i = 0; i < spot.GetPeriodCount(); ++i) {
        auto period = std::make_unique<model::TSpotPeriodItem>();
        period->Assign(*spot.GetPeriod(i));
        periods_.push_back(std::move(period));
    }
    loading_ = false;
}

void TSpotFileEditForm::SaveSpot(model::TSpotItem &spot)
{
    spot.SetCaption(caption_->text());
    spot.SetFileName(fileName_->text());
    SaveKindValues(spot);
    // The old periods go first, so the copies replace them instead of being appended.
    spot.ClearPeriods();
    for (auto &period : periods_)
        spot.AddPeriod(std::move(period));
    // After the moves periods_ holds only null pointers. Load a spot again before another save, or
    // its periods would be cleared with nothing to put back.
    FreePeriodCopies();
}

// Runs on every edit of the field, typed or chosen. The colour is updated even during loading; the
// steps after the flag test are for user changes only.
void TSpotFileEditForm::edt2Change()
{
    const QString fileName = fileName_->text();
    QPalette palette = filePalette_;
    if (!QFileInfo(fileName).isFile())
        palette.setColor(QPalette::Base, MissingFileColor);
    fileName_->setPalette(palette);
    if (loading_)
        return;
    FileNameChanged(fileName);
    // Drops the folder and the last extension: "clip.final.mp4" gives "clip.final". A caption
    // typed earlier is overwritten when the file name changes.
    caption_->setText(QFileInfo(fileName).completeBaseName());
}

void TSpotFileEditForm::btn1Click() { SelectFile1Click(); }

void TSpotFileEditForm::btn2Click()
{
    // Opens below the "..." button, not the arrow that was pressed, so the menu lines up with the
    // left edge of the pair.
    fileMenu_->popup(fileButton_->mapToGlobal(QPoint(0, fileButton_->height())));
}

void TSpotFileEditForm::SelectFile1Click()
{
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(core::TFileOpenUtilityDialogs::NameFilters(filter_));
    // Preselects the current file only if it exists; otherwise the dialog opens with nothing
    // selected.
    if (QFileInfo(fileName_->text()).isFile())
        dialog.selectFile(fileName_->text());
    // Setting the text triggers edt2Change, which updates the colour and caption, so nothing more
    // is needed here.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        fileName_->setText(dialog.selectedFiles().first());
}

void TSpotFileEditForm::EditFile1Click() { core::OpenFileInDesktop(fileName_->text()); }

void TSpotFileEditForm::ShowInFolder1Click() { core::ShowFileInFolder(fileName_->text()); }

void TSpotFileEditForm::btnOptionsClick()
{
    optionsMenu_->popup(optionsButton_->mapToGlobal(QPoint(0, optionsButton_->height())));
}

// Works on this form's copies, so cancelling the spot dialog afterwards also drops the schedule
// changes.
void TSpotFileEditForm::Setdisplayschedule1Click() { ExecuteSpotScheduleEditForm(this, periods_); }

}  // namespace workspace
