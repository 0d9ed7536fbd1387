/*
 * Edits a name and an address in a modal dialog built on TCustomEditForm. The constructor adds the
 * two edits and takes the button row from the base class; ExecuteSendToSignPlayerInfoForm fills
 * the edits, runs the dialog and copies the texts back.
 */
#include "publish/ui/terminals/send_to_sign_player_info_form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace publish {

TSendToSignPlayerInfoForm::TSendToSignPlayerInfoForm(QWidget *owner) : TCustomEditForm(owner)
{
    setObjectName("SendToSignPlayerInfoForm");
    setWindowTitle("Sign...");
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox("Info:", this);
    group->setObjectName("grpInfo");
    auto *fields = new QFormLayout(group);
    nameEdit_ = new QLineEdit(group);
    nameEdit_->setObjectName("edtName");
    ipEdit_ = new QLineEdit(group);
    ipEdit_->setObjectName("edtIP");
    fields->addRow("Name:", nameEdit_);
    fields->addRow("IP:", ipEdit_);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    // The edits take the width the dialog was designed with.
    group->setMinimumWidth(278);
    // Called last, when the layout holds all its rows and the group's minimum width is set.
    FinishForm(TSizing::Fixed);
}

bool ExecuteSendToSignPlayerInfoForm(QWidget *owner, QString &name, QString &ip)
{
    TSendToSignPlayerInfoForm form(owner);
    form.NameEdit()->setText(name);
    form.IPEdit()->setText(ip);
    // Any result but Accepted leaves before the copies, so the caller's strings keep their values.
    if (form.exec() != QDialog::Accepted)
        return false;
    name = form.NameEdit()->text();
    ip = form.IPEdit()->text();
    return true;
}

}  // namespace publish
