/*
 * Lets the user choose font name, size, style and colour, with a live sample below. The widgets
 * hold the state: LoadFont fills them, SavedFont gathers them into a TFontChoice, and each change
 * signal makes UpdateSample redraw from that same gathered value. ExecuteFontEditForm wraps this
 * in a modal run and replaces the caller's font on acceptance alone.
 */
#include "editors/font_edit_form.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "editors/font_name_box.h"
#include "render/color_value.h"

namespace editors {

using core::Named;

TFontEditForm::TFontEditForm(QWidget *owner) : TCustomEditForm(owner)
{
    setWindowTitle("Font");
    auto *body = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    body->addLayout(fields);
    cboFontName = Named(new TFontNameBox(this), "cboFontName");
    fields->addRow(Named(new QLabel("Font:", this), "lblFontName"), cboFontName);
    edtFontSize = Named(new QSpinBox(this), "edtFontSize");
    // QSpinBox clamps what LoadFont sets: a size of 0 becomes 1 and 250 becomes 200, and SavedFont
    // then returns the clamped size.
    edtFontSize->setRange(1, 200);
    fields->addRow(Named(new QLabel("Size:", this), "lblFontSize"), edtFontSize);
    chkBold = Named(new QCheckBox("Bold", this), "chkBold");
    chkItalic = Named(new QCheckBox("Italic", this), "chkItalic");
    auto *style = new QHBoxLayout;
    style->addWidget(chkBold);
    style->addWidget(chkItalic);
    style->addStretch();
    fields->addRow(Named(new QLabel("Style:", this), "lblFontStyle"), style);
    cboFontColor = Named(new core::TColorBox(this), "cboFontColor");
    fields->addRow(Named(new QLabel("Color:", this), "lblFontColor"), cboFontColor);
    lblSample = Named(new QLabel("AaBbYyZz", this), "lblSample");
    lblSample->setAlignment(Qt::AlignCenter);
    lblSample->setFixedSize(260, 80);
    // A label does not paint its own Window colour by default; without this the black background
    // set in UpdateSample would not show.
    lblSample->setAutoFillBackground(true);
    lblSample->setFrameShape(QFrame::Panel);
    lblSample->setFrameShadow(QFrame::Sunken);
    body->addWidget(lblSample);
    body->addLayout(NewButtonRow());

    // All five inputs lead to the same full refresh, so no handler needs to know which property
    // changed.
    connect(cboFontName, &QComboBox::currentIndexChanged, this, &TFontEditForm::UpdateSample);
    connect(edtFontSize, &QSpinBox::valueChanged, this, &TFontEditForm::UpdateSample);
    connect(chkBold, &QCheckBox::toggled, this, &TFontEditForm::UpdateSample);
    connect(chkItalic, &QCheckBox::toggled, this, &TFontEditForm::UpdateSample);
    connect(cboFontColor, &QComboBox::currentIndexChanged, this, &TFontEditForm::UpdateSample);
    FinishForm(TSizing::Fixed);
}

void TFontEditForm::LoadFont(const core::TFontChoice &font)
{
    cboFontName->SetFontName(font.Name);
    edtFontSize->setValue(font.Size);
    chkBold->setChecked(font.Bold);
    chkItalic->setChecked(font.Italic);
    cboFontColor->SetColor(font.Color);
    // The setters above can each trigger a refresh with half-loaded values, or none if nothing
    // changed. This last call makes the sample right in both cases.
    UpdateSample();
}

core::TFontChoice TFontEditForm::SavedFont() const
{
    // The values are matched by position, so their order must follow the fields of TFontChoice:
    // name, size, bold, italic, colour.
    return {cboFontName->FontName(), edtFontSize->value(), chkBold->isChecked(), chkItalic->isChecked(),
            cboFontColor->Color()};
}

void TFontEditForm::UpdateSample()
{
    // Reading through SavedFont keeps the sample equal to what acceptance would return.
    const core::TFontChoice font = SavedFont();
    QFont sample(font.Name);
    // QFont needs a point size above 0, which the lower limit of the spin box guarantees.
    sample.setPointSize(font.Size);
    sample.setBold(font.Bold);
    sample.setItalic(font.Italic);
    lblSample->setFont(sample);
    QPalette palette = lblSample->palette();
    palette.setColor(QPalette::WindowText, render::ColorFromValue(font.Color));
    // The usual colours of these fonts are light: the sample stands on black, as on a sign.
    palette.setColor(QPalette::Window, Qt::black);
    lblSample->setPalette(palette);
}

bool ExecuteFontEditForm(QWidget *owner, core::TFontChoice &font)
{
    // The form works on its own copy of the values, so font needs no restoring after a cancel.
    TFontEditForm form(owner);
    form.LoadFont(font);
    if (form.exec() != QDialog::Accepted)
        return false;
    font = form.SavedFont();
    return true;
}

}  // namespace editors
