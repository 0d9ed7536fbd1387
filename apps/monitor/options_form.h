// The monitor's options dialog "Options...": the server address, user name
// and password of the account, OK and Cancel. It checks nothing; TSettings
// fills it and takes its texts.
#pragma once

#include <QDialog>
#include <memory>

#include "core/ui/form_translator.h"

class QLineEdit;
class QPushButton;

namespace monitor {

class TOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsForm(QWidget *parent = nullptr);
    ~TOptionsForm() override;

    QLineEdit *edt1;
    QLineEdit *edt2;
    // Shows every character as "*".
    QLineEdit *edt3;
    QPushButton *btnOK;
    QPushButton *btnCancel;

private:
    std::unique_ptr<core::TFormTranslator> translator_;
};

}  // namespace monitor
