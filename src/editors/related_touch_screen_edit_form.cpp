/*
 * Edits a type string, a file name and a stay time in seconds as one group. An empty type means
 * disabled, so the check box is worked out from the type on loading and turned back into it on
 * saving. ExecuteRelatedTouchScreenEditForm loads the caller's values, runs the dialog and writes
 * them back only after OK.
 */
#include "editors/related_touch_screen_edit_form.h"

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
    chk1 = Named(new QCheckBox("Enable", group), "chk1");
    cbo1 = Named(new QComboBox(group), "cbo1");
    cbo1->addItems({"Flash", "WEB"});
    edt1 = Named(new QLineEdit(group), "edt1");
    edt1->setMinimumWidth(260);
    btn1 = Named(new QToolButton(group), "btn1");
    btn1->setText("...");
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(edt1, 1);
    fileRow->addWidget(btn1);
    edt2 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, group), "edt2");
    fields->addRow(chk1);
    fields->addRow(Named(new QLabel("Type:", group), "lbl1"), cbo1);
    fields->addRow(Named(new QLabel("File Name:", group), "lbl2"), fileRow);
    fields->addRow(Named(new QLabel("Stay Time:", group), "lbl3"), edt2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    connect(btn1, &QToolButton::clicked, this, &TRelatedTouchScreenEditForm::btn1Click);
    FinishForm(TSizing::Fixed);
}

void TRelatedTouchScreenEditForm::LoadTouchScreen(const QString &type, const QString &fileName, int stayTime)
{
    // The comparison is exact: "web" ticks the box and selects entry 1, while "Web" or an empty
    // type leaves it unticked with entry 0 shown.
    chk1->setChecked(type == kFlash || type == kWeb);
    cbo1->setCurrentIndex(type == kWeb ? 1 : 0);
    edt1->setText(fileName);
    // Zero and negative times are shown as 30 seconds, and OK then stores that 30.
    edt2->SetSeconds(stayTime > 0 ? stayTime : kDefaultStayTime);
}

void TRelatedTouchScreenEditForm::SaveTouchScreen(QString &type, QString &fileName, int &stayTime) const
{
    // The time is read before any output is written, so an exception from the read would leave all
    // three arguments unchanged.
    const int seconds = edt2->Seconds();
    // Unticking clears only the type; the file name and stay time are still stored and appear
    // again at the next load.
    if (!chk1->isChecked())
        type.clear();
    else
        type = cbo1->currentIndex() == 1 ? kWeb : kFlash;
    fileName = edt1->text();
    stayTime = seconds;
}

void TRelatedTouchScreenEditForm::CheckFields() { edt2->Seconds(); }

void TRelatedTouchScreenEditForm::btn1Click()
{
    // The chooser gets the present name, and the field changes only if it returns true.
    QString fileName = edt1->text();
    if (core::Choosers().ChooseOpenFile(this, FlashFilter, fileName))
        edt1->setText(fileName);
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
