// TClockPlayEditForm, "Clock...", the dialog of the clock item (kind 25):
// caption, "Style:" ("Text" or "Analog", kept in MoveSpeed 0 or 1; another
// stored style loads as "Text"), "Stay Time:" and the settings text
// (InternalText, model::clocksettings), whose sections TEXT (the panel pnl1,
// shown for "Text") and ANALOG (pnl2, shown for "Analog") are both written
// anew on every OK, whatever the style, in the order of their fields there.
// The two analog texts' fonts are "Modify Font..." panels (TFontPanel).
// "Save as Default Parameter" writes Style, StayTime and every field under
// its store key, in the same order.
#pragma once

#include <memory>

#include "editors/dialogs/custom_play_item_edit_form.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

namespace core {
class TColorBox;
class TTimeEdit;
}

namespace editors {

class TBackgroundPanels;
class TFontPanel;
class TTextFontRows;

class TClockPlayEditForm : public TCustomPlayItemEditForm {
    Q_OBJECT
public:
    TClockPlayEditForm(QWidget *owner, model::TWindowItem *window);
    ~TClockPlayEditForm() override;

    // The settings text of the controls.
    QString SettingsText() const;

private:
    void LoadKindValues(const model::TPlayItem &item) override;
    void SaveKindValues(model::TPlayItem &item) const override;
    void WriteDefaultParameters(TDefaultParameterWriter &writer) const override;

    void StyleChange();
    void SecondNeedleClick();

    QComboBox *styleBox_;
    core::TTimeEdit *stayTimeEdit_;
    QWidget *textPanel_;
    QPlainTextEdit *formatTextMemo_;
    std::unique_ptr<TTextFontRows> textFont_;
    QCheckBox *showOutlineCheck_;
    core::TColorBox *outlineColorBox_;
    TBackgroundPanels *textBackground_;
    QWidget *analogPanel_;
    core::TColorBox *graduationColorBox_;
    core::TColorBox *hourNeedleColorBox_;
    core::TColorBox *minuteNeedleColorBox_;
    QCheckBox *secondNeedleCheck_;
    core::TColorBox *secondNeedleColorBox_;
    QComboBox *text1Box_;
    TFontPanel *text1FontPanel_;
    QComboBox *text2Box_;
    TFontPanel *text2FontPanel_;
    TBackgroundPanels *analogBackground_;
};

}  // namespace editors
