// "Sign...": the name and address of one sign, for the sign list's "Add"
// and "Edit". Fixed size. OK copies the two edits back.
#pragma once

#include "core/ui/custom_edit_form.h"

class QLineEdit;

namespace publish {

class TSendToSignPlayerInfoForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    explicit TSendToSignPlayerInfoForm(QWidget *owner);

    QLineEdit *NameEdit() const { return nameEdit_; }
    QLineEdit *IPEdit() const { return ipEdit_; }

private:
    QLineEdit *nameEdit_ = nullptr;
    QLineEdit *ipEdit_ = nullptr;
};

// Shows "Sign..." with the values; on OK copies the edits back and answers
// true; Cancel leaves both unchanged.
bool ExecuteSendToSignPlayerInfoForm(QWidget *owner, QString &name, QString &ip);

}  // namespace publish
