#include "workspace/dialogs/region_edit_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/ui/named.h"
#include "model/region_item.h"
#include "model/value_text.h"

namespace workspace {

using core::Named;

TRegionEditForm::TRegionEditForm(QWidget *owner) : TCustomEditForm(owner)
{
    setWindowTitle("Edit Region...");
    auto *group = Named(new QGroupBox("Info:", this), "grp1");
    auto *form = new QFormLayout(group);
    edt1 = Named(new QLineEdit(group), "edt1");
    edt2 = Named(new QLineEdit(group), "edt2");
    chk1 = Named(new QCheckBox("Use individual screen settings.", group), "chk1");
    edt3 = Named(new QLineEdit(group), "edt3");
    edt4 = Named(new QLineEdit(group), "edt4");
    cbo1 = Named(new QComboBox(group), "cbo1");
    cbo1->addItems({"Normal", "Rotate +90", "Rotate -90"});
    chk2 = Named(new QCheckBox("Text Antialiasing", group), "chk2");
    form->addRow(Named(new QLabel("Region Name:", group), "lbl1"), edt1);
    form->addRow(Named(new QLabel("Region Code:", group), "lbl2"), edt2);
    form->addRow(chk1);
    form->addRow(Named(new QLabel("Width:", group), "lbl3"), edt3);
    form->addRow(Named(new QLabel("Height:", group), "lbl4"), edt4);
    form->addRow(Named(new QLabel("Orientation:", group), "lbl5"), cbo1);
    form->addRow(chk2);
    group->setMinimumWidth(320);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    connect(chk1, &QCheckBox::clicked, this, &TRegionEditForm::chk1Click);
    FinishForm(TSizing::Fixed);
}

void TRegionEditForm::LoadRegion(const model::TRegionItem &region)
{
    root_ = region.Parent() == nullptr;
    edt1->setText(region.RegionName());
    edt2->setText(region.RegionCode());
    chk1->setChecked(root_ || !region.UseParentScreenSettings());
    chk1->setEnabled(!root_);
    edt3->setText(QString::number(region.ScreenWidth()));
    edt4->setText(QString::number(region.ScreenHeight()));
    cbo1->setCurrentIndex(region.ScreenOrientation() < cbo1->count() ? region.ScreenOrientation() : -1);
    chk2->setChecked(region.TextAntialiasing());
    EnableScreenControls(chk1->isChecked());
}

void TRegionEditForm::SaveRegion(model::TRegionItem &region) const
{
    region.SetRegionName(edt1->text());
    region.SetRegionCode(root_ ? QString() : edt2->text());
    region.SetUseParentScreenSettings(root_ ? false : !chk1->isChecked());
    model::TRegionScreenProperty prop;
    prop.ScreenWidth = model::StrToInt(edt3->text());
    prop.ScreenHeight = model::StrToInt(edt4->text());
    prop.ScreenOrientation = static_cast<std::uint8_t>(qMax(cbo1->currentIndex(), 0));
    prop.TextAntialiasing = chk2->isChecked();
    region.SetScreenProperty(prop);
}

void TRegionEditForm::EnableScreenControls(bool on)
{
    for (QWidget *control : {static_cast<QWidget *>(edt3), static_cast<QWidget *>(edt4), static_cast<QWidget *>(cbo1)})
        control->setEnabled(on);
}

void TRegionEditForm::chk1Click() { EnableScreenControls(chk1->isChecked()); }

void TRegionEditForm::CheckFields()
{
    model::StrToInt(edt3->text());
    model::StrToInt(edt4->text());
}

bool ExecuteRegionEditForm(QWidget *owner, model::TRegionItem *region)
{
    TRegionEditForm form(owner);
    form.LoadRegion(*region);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.SaveRegion(*region);
    return true;
}

}  // namespace workspace
