// "Related Touch Screen...": the touch-screen link of a play item, edited
// on values the caller hands in and gets back on OK: "Enable" (chk1), the
// type (cbo1: "Flash" for "flash", "WEB" for "web"), the file (edt1, with a
// browse button for Flash files) and the stay time (edt2). A type other
// than "flash" and "web" loads as a disabled link and saves as empty; a
// stay time of 0 or less loads as 30 seconds. File name and stay time are
// written back also for a disabled link. OK first reads the stay time: a
// text that is no time shows its error and keeps the dialog open.
#pragma once

#include "core/ui/custom_edit_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace core {
class TTimeEdit;
}

namespace editors {


class TRelatedTouchScreenEditForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    static inline const QString FlashFilter = QStringLiteral("Flash Files (*.swf)|*.swf|All Files|*.*");

    explicit TRelatedTouchScreenEditForm(QWidget *owner = nullptr);

    void LoadTouchScreen(const QString &type, const QString &fileName, int stayTime);
    void SaveTouchScreen(QString &type, QString &fileName, int &stayTime) const;
    void btn1Click();

protected:
    void CheckFields() override;

private:
    QCheckBox *enableCheck_;
    QComboBox *typeBox_;
    QLineEdit *fileNameEdit_;
    QToolButton *browseButton_;
    core::TTimeEdit *stayTimeEdit_;
};

// True on OK, when the three values have been replaced.
bool ExecuteRelatedTouchScreenEditForm(QWidget *owner, QString &type, QString &fileName, int &stayTime);

}  // namespace editors
