/*
 * Builds the name and password dialog on TCustomEditForm, which provides the button row and the
 * finishing step. The controls are created and laid out first, and FinishForm ends the
 * constructor. ExecutePublishAccountForm runs the dialog and reads the edits while the form still
 * exists.
 */
#include "publish/ui/send/publish_account_form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace publish {

TPublishAccountForm::TPublishAccountForm(QWidget *owner) : TCustomEditForm(owner)
{
    setObjectName("PublishAccountForm");
    setWindowTitle("Publish Content Account...");
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox("Info:", this);
    group->setObjectName("grpInfo");
    auto *fields = new QFormLayout(group);
    userNameEdit_ = new QLineEdit(group);
    userNameEdit_->setObjectName("edtUserName");
    passwordEdit_ = new QLineEdit(group);
    passwordEdit_->setObjectName("edtPassword");
    passwordEdit_->setEchoMode(QLineEdit::Password);
    fields->addRow("User Name:", userNameEdit_);
    fields->addRow("Password:", passwordEdit_);
    layout->addWidget(group);
    layout->addLayout(NewButtonRow());
    // The edits take the width the dialog was designed with.
    group->setMinimumWidth(298);
    FinishForm(TSizing::Fixed);
}

bool ExecutePublishAccountForm(QWidget *owner, QString &userName, QString &password)
{
    TPublishAccountForm form(owner);
    // Any other way out returns before the two assignments, so the caller's strings keep their
    // values.
    if (form.exec() != QDialog::Accepted)
        return false;
    userName = form.UserNameEdit()->text();
    password = form.PasswordEdit()->text();
    return true;
}

}  // namespace publish
