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

const QColor MissingFileColor(255, 163, 177);

}  // namespace

TSpotFileEditForm::TSpotFileEditForm(QWidget *owner, const QString &caption, const QString &filter)
    : TCustomEditForm(owner), filter_(filter)
{
    setWindowTitle(caption);
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    fields_ = new QFormLayout(group);
    edt1 = Named(new QLineEdit(group), "edt1");
    edt2 = Named(new QLineEdit(group), "edt2");
    filePalette_ = edt2->palette();
    btn1 = Named(new QToolButton(group), "btn1");
    btn1->setText("...");
    btn2 = Named(new QToolButton(group), "btn2");
    btn2->setArrowType(Qt::DownArrow);
    auto *fileRow = new QHBoxLayout;
    fileRow->setSpacing(0);
    fileRow->addWidget(edt2);
    fileRow->addSpacing(4);
    fileRow->addWidget(btn1);
    fileRow->addWidget(btn2);
    fields_->addRow(Named(new QLabel("Caption:", group), "lbl1"), edt1);
    fields_->addRow(Named(new QLabel("File Name:", group), "lbl2"), fileRow);

    pmFile = Named(new QMenu(this), "pmFile");
    SelectFile1 = Named(pmFile->addAction("Select File..."), "SelectFile1");
    EditFile1 = Named(pmFile->addAction("Edit File..."), "EditFile1");
    ShowInFolder1 = Named(pmFile->addAction("Show In Folder..."), "ShowInFolder1");
    pmFile->setDefaultAction(SelectFile1);
    pmOptions = Named(new QMenu(this), "pmOptions");
    Setdisplayschedule1 = Named(pmOptions->addAction("Set Display Schedule..."), "Setdisplayschedule1");
    btnOptions = Named(new QPushButton("&Options", this), "btnOptions");
    btnOptions->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);

    connect(btn1, &QToolButton::clicked, this, &TSpotFileEditForm::btn1Click);
    connect(btn2, &QToolButton::clicked, this, &TSpotFileEditForm::btn2Click);
    connect(edt2, &QLineEdit::textChanged, this, &TSpotFileEditForm::edt2Change);
    connect(SelectFile1, &QAction::triggered, this, &TSpotFileEditForm::SelectFile1Click);
    connect(EditFile1, &QAction::triggered, this, &TSpotFileEditForm::EditFile1Click);
    connect(ShowInFolder1, &QAction::triggered, this, &TSpotFileEditForm::ShowInFolder1Click);
    connect(btnOptions, &QPushButton::clicked, this, &TSpotFileEditForm::btnOptionsClick);
    connect(Setdisplayschedule1, &QAction::triggered, this, &TSpotFileEditForm::Setdisplayschedule1Click);
}

TSpotFileEditForm::~TSpotFileEditForm() = default;

void TSpotFileEditForm::AddAspectRatioRow()
{
    cbo1 = Named(new QComboBox(this), "cbo1");
    cbo1->addItems({"Preserve Aspect Ratio", "Stretch to Fill Window"});
    fields_->addRow(Named(new QLabel("Aspect Ratio:", this), "lbl3"), cbo1);
}

void TSpotFileEditForm::AddRepeatTimesRow()
{
    edt3 = Named(new QSpinBox(this), "edt3");
    edt3->setRange(1, 1000);
    fields_->addRow(Named(new QLabel("Repeat Times:", this), "lbl4"), edt3);
}

void TSpotFileEditForm::FinishSpotForm()
{
    QHBoxLayout *buttons = NewButtonRow();
    buttons->insertWidget(0, btnOptions);
    static_cast<QVBoxLayout *>(layout())->addStretch();
    static_cast<QVBoxLayout *>(layout())->addLayout(buttons);
    setMinimumWidth(420);
    FinishForm(TSizing::Remembered);
}

void TSpotFileEditForm::LoadSpot(const model::TSpotItem &spot)
{
    loading_ = true;
    edt1->setText(spot.Caption());
    edt2->setText(spot.FileName());
    edt2Change();
    edt3->setValue(spot.RepeatTimes());
    cbo1->setCurrentIndex(spot.AspectRatio() < cbo1->count() ? spot.AspectRatio() : -1);
    LoadKindValues(spot);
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
    spot.SetCaption(edt1->text());
    spot.SetFileName(edt2->text());
    SaveKindValues(spot);
    spot.ClearPeriods();
    for (auto &period : periods_)
        spot.AddPeriod(std::move(period));
    FreePeriodCopies();
}

void TSpotFileEditForm::edt2Change()
{
    const QString fileName = edt2->text();
    QPalette palette = filePalette_;
    if (!QFileInfo(fileName).isFile())
        palette.setColor(QPalette::Base, MissingFileColor);
    edt2->setPalette(palette);
    if (loading_)
        return;
    FileNameChanged(fileName);
    edt1->setText(QFileInfo(fileName).completeBaseName());
}

void TSpotFileEditForm::btn1Click() { SelectFile1Click(); }

void TSpotFileEditForm::btn2Click() { pmFile->popup(btn1->mapToGlobal(QPoint(0, btn1->height()))); }

void TSpotFileEditForm::SelectFile1Click()
{
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(core::TFileOpenUtilityDialogs::NameFilters(filter_));
    if (QFileInfo(edt2->text()).isFile())
        dialog.selectFile(edt2->text());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        edt2->setText(dialog.selectedFiles().first());
}

void TSpotFileEditForm::EditFile1Click() { core::OpenFileInDesktop(edt2->text()); }

void TSpotFileEditForm::ShowInFolder1Click() { core::ShowFileInFolder(edt2->text()); }

void TSpotFileEditForm::btnOptionsClick() { pmOptions->popup(btnOptions->mapToGlobal(QPoint(0, btnOptions->height()))); }

void TSpotFileEditForm::Setdisplayschedule1Click() { ExecuteSpotScheduleEditForm(this, periods_); }

}  // namespace workspace
