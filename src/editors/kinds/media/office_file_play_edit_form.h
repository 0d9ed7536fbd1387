// What the "MS Word File..." (kind 18) and "MS Excel File..." (kind 19)
// dialogs share: caption, file name ("dynamic://" and "local://"), a
// background colour (BackgroundColor1), the move direction (MoveDirection
// 0 to 4), a stay time as free text ("5", "0:05" and "0:00:05" all read
// five seconds; StayTime) and a move speed (MoveSpeed, a track bar). The
// stay time takes input only for "Stay", the speed only for the four moving
// directions, after loading and on every change of the direction; both are
// saved either way. The Excel dialog adds the scale type before the rest.
// Each kind finishes the form.
#pragma once

#include "editors/dialogs/custom_play_item_edit_form.h"

class QComboBox;
class QSlider;

namespace core {
class TColorBox;
class TTimeEdit;
}

namespace editors {

class TOfficeFilePlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    // The enabling rule.
    void MoveDirectionChange();

protected:
    // The names of the colour box and the direction list differ by kind.
    TOfficeFilePlayEditForm(QWidget *owner, model::TWindowItem *window, model::TPlayItemType kind,
                            const QString &title, const QString &filter, const char *colorName,
                            const char *directionName);

    // The rows after the file name; the Excel dialog puts its scale type first.
    void AddOfficeRows();
    void LoadOfficeValues(const model::TPlayItem &item);
    void SaveOfficeValues(model::TPlayItem &item) const;
    void WriteOfficeDefaults(TDefaultParameterWriter &writer) const;

private:
    core::TColorBox *backgroundColorBox_;
    QComboBox *moveDirectionBox_;
    core::TTimeEdit *stayTimeEdit_;
    QSlider *moveSpeedBar_;
};

}  // namespace editors
