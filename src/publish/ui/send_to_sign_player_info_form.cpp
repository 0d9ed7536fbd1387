/*
 * Runs a small modal dialog that edits two strings. The constructor builds the widgets.
 * ExecuteSendToSignPlayerInfoForm makes the dialog on the stack, fills the edits before exec and
 * reads them after it returns, so the caller's strings pass through the widgets and no other state
 * is kept.
 */
#include "publish/ui/send_to_sign_player_info_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ui/form_translator.h"

namespace publish {

TSendToSignPlayerInfoForm::TSendToSignPlayerInfoForm(QWidget *owner) : QDialog(owner)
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
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
    ok->setObjectName("btnOK");
    ok->setDefault(true);
    buttons->addButton("&Cancel", QDialogButtonBox::RejectRole)->setObjectName("btnCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(300, sizeHint().height());
    // The height comes from the layout's size hint, so the size can be fixed only after all rows
    // and buttons are in the layout.
    setFixedSize(size());
    translator_ = std::make_unique<core::TFormTranslator>(this, "TSendToSignPlayerInfoForm");
}

// Defined here because the header only forward-declares TFormTranslator, and unique_ptr needs the
// complete type to delete it.
TSendToSignPlayerInfoForm::~TSendToSignPlayerInfoForm() = default;

bool ExecuteSendToSignPlayerInfoForm(QWidget *owner, QString &name, QString &ip)
{
    TSendToSignPlayerInfoForm form(owner);
    form.NameEdit()->setText(name);
    form.IPEdit()->setText(ip);
    // The references are written only past this test, so a rejected dialog leaves them as they
    // were.
    if (form.exec() != QDialog::Accepted)
        return false;
    name = form.NameEdit()->text();
    ip = form.IPEdit()->text();
    return true;
}

}  // namespace publish
