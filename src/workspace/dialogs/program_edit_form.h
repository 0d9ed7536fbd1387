// "Edit Program...": a program's caption and how long it plays, a number of
// times (1 to 100) or for a time (hours:minutes:seconds). A stored count
// above 100, which the window editor allows, is shown and kept as it is
// unless the user changes it. The time must be valid before the dialog
// closes.
#pragma once

#include "core/ui/custom_edit_form.h"

class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace core {
class TTimeEdit;
}

namespace model {
class TProgramItem;
}

namespace workspace {

class TProgramEditForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    explicit TProgramEditForm(QWidget *owner = nullptr);

    void LoadProgram(const model::TProgramItem &program);
    void SaveProgram(model::TProgramItem &program) const;

protected:
    void CheckFields() override;

private:
    QLineEdit *caption_;
    QRadioButton *repeatTimesRadio_;
    QSpinBox *repeatTimes_;
    QRadioButton *playTimeRadio_;
    core::TTimeEdit *playTime_;
};

// Loads the program, runs the dialog and, on OK, writes it back; true on OK.
bool ExecuteProgramEditForm(QWidget *owner, model::TProgramItem *program);

}  // namespace workspace
