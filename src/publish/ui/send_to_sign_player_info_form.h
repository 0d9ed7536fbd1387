// "Sign...": the name and address of one sign, for the sign list's "Add"
// and "Edit". Fixed size. OK copies the two edits back.
#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;

namespace core {
class TFormTranslator;
}

namespace publish {

class TSendToSignPlayerInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit TSendToSignPlayerInfoForm(QWidget *owner);
    ~TSendToSignPlayerInfoForm() override;

    QLineEdit *NameEdit() const { return nameEdit_; }
    QLineEdit *IPEdit() const { return ipEdit_; }

private:
    QLineEdit *nameEdit_ = nullptr;
    QLineEdit *ipEdit_ = nullptr;
    std::unique_ptr<core::TFormTranslator> translator_;
};

// Shows "Sign..." with the values; on OK copies the edits back and answers
// true; Cancel leaves both unchanged.
bool ExecuteSendToSignPlayerInfoForm(QWidget *owner, QString &name, QString &ip);

}  // namespace publish
