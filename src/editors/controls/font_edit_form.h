// TFontEditForm, "Font": the font of a "Modify Font..." panel with its
// colour, which Qt's font dialog lacks: the sorted font list (cboFontName),
// the size 1 to 200 (edtFontSize), "Bold" and "Italic", the colour box
// (cboFontColor) and a sample drawn in the chosen font and colour.
// ExecuteFontEditForm shows it on `font` and, on OK only, writes the five
// values back; a name the list lacks is kept unless the user chose another.
#pragma once

#include "core/ui/custom_edit_form.h"
#include "core/ui/editor_choosers.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace core {
class TColorBox;
}

namespace editors {

class TFontNameBox;

class TFontEditForm : public core::TCustomEditForm {
    Q_OBJECT
public:
    explicit TFontEditForm(QWidget *owner);

    void LoadFont(const core::TFontChoice &font);
    core::TFontChoice SavedFont() const;

private:
    void UpdateSample();

    TFontNameBox *fontNameBox_;
    QSpinBox *fontSizeEdit_;
    QCheckBox *boldCheck_;
    QCheckBox *italicCheck_;
    core::TColorBox *fontColorBox_;
    QLabel *sampleLabel_;
};

bool ExecuteFontEditForm(QWidget *owner, core::TFontChoice &font);

}  // namespace editors
