/*
 * Runs a modal dialog over three plain values instead of a model object.
 * ExecuteRelatedTouchScreenEditForm builds the form on the stack, loads the caller's values into
 * the widgets, and copies the widgets back after acceptance. Between those two steps the widgets
 * are the sole store of the edited state, so a cancelled run leaves the caller's variables as they
 * were.
 */
#include "editors/dialogs/related_touch_screen_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/ui/editor_choosers.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"

namespace editors {

using core::Named;

namespace {

const QString kFlash = QStringLiteral("flash");
const QString kWeb = QStringLiteral("web");
constexpr int kDefaultStayTime = 30;

}  // namespace

TRelatedTouchScreenEditForm::TRelatedTouchScreenEditForm(QWidget *owner) : TCustomEditForm(owner)
{
    setWindowTitle("Related Touch Screen...");
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    auto *fields = new QFormLayout(group);
    enableCheck_ = Named(new QCheckBox("Enable", group), "chk1");
    typeBox_ = Named(new QComboBox(group), "cbo1");
    // The order matters: LoadTouchScreen and SaveTouchScreen treat index 1 as "web" and anything
    // else as "flash".
    typeBox_->addItems({"Flash", "WEB"});
    fileNameEdit_ = Named(new QLineEdit(group), "edt1");
    fileNameEdit_->setMinimumWidth(260);
    browseButton_ = Named(new QToolButton(group), "btn1");
    browseButton_->setText("...");
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(fileNameEdit_, 1);
    fileRow->addWidget(browseButton_);
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, group), "edt2");
    fields->addRow(enableCheck_);
    fields->addRow(Named(new QLabel("Type:", group), "lbl1"), typeBox_);
    fields->addRow(Named(new QLabel("File Name:", group), "lbl2"), fileRow);
    fields->addRow(Named(new QLabel("Stay Time:", group), "lbl3"), stayTimeEdit_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    connect(browseButton_, &QToolButton::clicked, this, &TRelatedTouchScreenEditForm::btn1Click);
    FinishForm(TSizing::Fixed);
}

void TRelatedTouchScreenEditForm::LoadTouchScreen(const QString &type, const QString &fileName, int stayTime)
{
    // A type such as "abc" unticks the box and shows index 0. If the user then ticks the box and
    // accepts, the saved type is "flash", not "abc".
    enableCheck_->setChecked(type == kFlash || type == kWeb);
    typeBox_->setCurrentIndex(type == kWeb ? 1 : 0);
    fileNameEdit_->setText(fileName);
    stayTimeEdit_->SetSeconds(stayTime > 0 ? stayTime : kDefaultStayTime);
}

void TRelatedTouchScreenEditForm::SaveTouchScreen(QString &type, QString &fileName, int &stayTime) const
{
    // Read before any output is assigned, so a failure to read the time cannot leave the caller
    // with some values replaced and others not.
    const int seconds = stayTimeEdit_->Seconds();
    if (!enableCheck_->isChecked())
        type.clear();
    else
        type = typeBox_->currentIndex() == 1 ? kWeb : kFlash;
    fileName = fileNameEdit_->text();
    stayTime = seconds;
}

// Called for its check alone: the number is dropped here, and SaveTouchScreen reads it again.
void TRelatedTouchScreenEditForm::CheckFields() { stayTimeEdit_->Seconds(); }

void TRelatedTouchScreenEditForm::btn1Click()
{
    // The current text goes in as the start value and the choice comes back in the same variable;
    // the field changes only if the chooser returns true.
    QString fileName = fileNameEdit_->text();
    if (core::Choosers().ChooseOpenFile(this, FlashFilter, fileName))
        fileNameEdit_->setText(fileName);
}

bool ExecuteRelatedTouchScreenEditForm(QWidget *owner, QString &type, QString &fileName, int &stayTime)
{
    TRelatedTouchScreenEditForm form(owner);
    form.LoadTouchScreen(type, fileName, stayTime);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SaveTouchScreen(type, fileName, stayTime);
    return true;
}

}  // namespace editors
