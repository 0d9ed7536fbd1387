/*
 * Edits a region's name, code and screen settings, with the root handled as a special case.
 * LoadRegion must come before SaveRegion, because it records in root_ whether the region has a
 * parent and saving depends on that. The check box for individual settings controls which screen
 * fields can be edited, both on loading and on each click.
 */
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
    regionName_ = Named(new QLineEdit(group), "edt1");
    regionCode_ = Named(new QLineEdit(group), "edt2");
    ownScreenSettings_ = Named(new QCheckBox("Use individual screen settings.", group), "chk1");
    screenWidth_ = Named(new QLineEdit(group), "edt3");
    screenHeight_ = Named(new QLineEdit(group), "edt4");
    orientation_ = Named(new QComboBox(group), "cbo1");
    // The index is the stored orientation number, 0 to 2, so the order of the entries is fixed.
    orientation_->addItems({"Normal", "Rotate +90", "Rotate -90"});
    textAntialiasing_ = Named(new QCheckBox("Text Antialiasing", group), "chk2");
    form->addRow(Named(new QLabel("Region Name:", group), "lbl1"), regionName_);
    form->addRow(Named(new QLabel("Region Code:", group), "lbl2"), regionCode_);
    form->addRow(ownScreenSettings_);
    form->addRow(Named(new QLabel("Width:", group), "lbl3"), screenWidth_);
    form->addRow(Named(new QLabel("Height:", group), "lbl4"), screenHeight_);
    form->addRow(Named(new QLabel("Orientation:", group), "lbl5"), orientation_);
    form->addRow(textAntialiasing_);
    group->setMinimumWidth(320);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    // The clicked signal comes from user action and not from setChecked, so LoadRegion has to
    // enable or disable the fields itself.
    connect(ownScreenSettings_, &QCheckBox::clicked, this, &TRegionEditForm::chk1Click);
    FinishForm(TSizing::Fixed);
}

void TRegionEditForm::LoadRegion(const model::TRegionItem &region)
{
    root_ = region.Parent() == nullptr;
    regionName_->setText(region.RegionName());
    regionCode_->setText(region.RegionCode());
    // The box has the opposite sense of the model's flag: checked means the parent's settings are
    // not used.
    ownScreenSettings_->setChecked(root_ || !region.UseParentScreenSettings());
    ownScreenSettings_->setEnabled(!root_);
    screenWidth_->setText(QString::number(region.ScreenWidth()));
    screenHeight_->setText(QString::number(region.ScreenHeight()));
    // An orientation of 3 or more has no entry and leaves the box blank; SaveRegion then stores 0.
    orientation_->setCurrentIndex(region.ScreenOrientation() < orientation_->count() ? region.ScreenOrientation() : -1);
    textAntialiasing_->setChecked(region.TextAntialiasing());
    EnableScreenControls(ownScreenSettings_->isChecked());
}

void TRegionEditForm::SaveRegion(model::TRegionItem &region) const
{
    region.SetRegionName(regionName_->text());
    // For the root, the text in the code field is ignored and an empty code is stored.
    region.SetRegionCode(root_ ? QString() : regionCode_->text());
    region.SetUseParentScreenSettings(root_ ? false : !ownScreenSettings_->isChecked());
    // Filled and stored even when the region follows its parent, so the disabled fields are
    // written back as well.
    model::TRegionScreenProperty prop;
    prop.ScreenWidth = model::StrToInt(screenWidth_->text());
    prop.ScreenHeight = model::StrToInt(screenHeight_->text());
    prop.ScreenOrientation = static_cast<std::uint8_t>(qMax(orientation_->currentIndex(), 0));
    prop.TextAntialiasing = textAntialiasing_->isChecked();
    region.SetScreenProperty(prop);
}

// Text antialiasing is not in this list and stays editable whether or not the region has its own
// settings. The list type is spelled out because the pointers have different classes and no common
// type could be deduced.
void TRegionEditForm::EnableScreenControls(bool on)
{
    for (QWidget *control : std::initializer_list<QWidget *>{screenWidth_, screenHeight_, orientation_})
        control->setEnabled(on);
}

void TRegionEditForm::chk1Click() { EnableScreenControls(ownScreenSettings_->isChecked()); }

// Disabled fields are parsed too, as SaveRegion converts them in either case.
void TRegionEditForm::CheckFields()
{
    model::StrToInt(screenWidth_->text());
    model::StrToInt(screenHeight_->text());
}

// The region must not be null. It is changed only after acceptance.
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
