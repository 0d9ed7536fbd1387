// Base of the modal edit dialogs. It owns the form translator
// (section: the dialog's class name; texts by the controls' object names),
// the OK ("&OK", default) and Cancel ("&Cancel") buttons and, for resizable
// dialogs, the size controller. OK first runs CheckFields: a bad field raises
// a platform::Exception whose message shows in an error box, and the dialog
// stays open, so nothing is written back. The dialogs hold only what their
// controls show; their Execute functions load the item, run the dialog and
// write back on OK.
#pragma once

#include <QDialog>

#include <memory>

class QHBoxLayout;
class QPushButton;

namespace core {

class TFormTranslator;

class TCustomEditForm : public QDialog {
    Q_OBJECT
public:
    ~TCustomEditForm() override;

    QPushButton *OkButton() const { return btnOK_; }
    QPushButton *CancelButton() const { return btnCancel_; }

    void accept() override;

    // The widget an item's Edit names as the owner, or none.
    static QWidget *OwnerWidget(QObject *owner);

protected:
    explicit TCustomEditForm(QWidget *owner);

    // The OK and Cancel buttons, right-aligned, for the form's layout.
    QHBoxLayout *NewButtonRow();
    // Once every control exists: translates the form; a fixed form takes the
    // size its layout asks for, a resizable one gets its size controller.
    enum class TSizing { Fixed, Remembered };
    void FinishForm(TSizing sizing);
    TFormTranslator &FormTranslator() const { return *translator_; }

    // Raises a platform::Exception with the message of the first bad field.
    virtual void CheckFields() {}

private:
    QPushButton *btnOK_ = nullptr;
    QPushButton *btnCancel_ = nullptr;
    std::unique_ptr<TFormTranslator> translator_;
};

}  // namespace core
