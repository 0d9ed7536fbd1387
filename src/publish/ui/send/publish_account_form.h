// "Publish Content Account...": the account typed after the stored one was
// refused. Both edits start empty; the password is masked. Fixed size. The
// typed values are handed back only; nothing here stores them.
#pragma once

#include "core/ui/custom_edit_form.h"

class QLineEdit;

namespace publish {

class TPublishAccountForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    explicit TPublishAccountForm(QWidget *owner);

    QLineEdit *UserNameEdit() const { return userNameEdit_; }
    QLineEdit *PasswordEdit() const { return passwordEdit_; }

private:
    QLineEdit *userNameEdit_ = nullptr;
    QLineEdit *passwordEdit_ = nullptr;
};

// On OK copies the two edits and answers true.
bool ExecutePublishAccountForm(QWidget *owner, QString &userName, QString &password);

}  // namespace publish
