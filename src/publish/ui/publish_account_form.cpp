/*
 * Asks for a user name and a password in a small modal dialog of fixed size. The constructor
 * builds the edits and buttons, freezes the size and then attaches the translator.
 * ExecutePublishAccountForm shows the dialog and copies both texts to the caller only when it was
 * accepted.
 */
#include "publish/ui/publish_account_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/form_translator.h"

namespace publish {

TPublishAccountForm::TPublishAccountForm(QWidget *owner) : QDialog(owner)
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
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    buttons->addButton("&Cancel", QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The size hint is read once the layout is complete, so the height counts both rows and the
    // buttons; setFixedSize then holds it.
    resize(320, sizeHint().height());
    setFixedSize(size());
    translator_ = std::make_unique<core::TFormTranslator>(this, "TPublishAccountForm");
}

TPublishAccountForm::~TPublishAccountForm() = default;

bool ExecutePublishAccountForm(QWidget *owner, QString &userName, QString &password)
{
    TPublishAccountForm form(owner);
    if (form.exec() != QDialog::Accepted)
        return false;
    // The texts are taken as typed: OK on two blank edits returns true with two empty strings.
    userName = form.UserNameEdit()->text();
    password = form.PasswordEdit()->text();
    return true;
}

}  // namespace publish
