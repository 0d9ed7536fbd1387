/*
 * Builds a modal font dialog whose controls all feed one sample label. SavedFont reads the
 * controls back into a TFontChoice, and both the sample and the final result go through it, so the
 * user sees what OK will store. ExecuteFontEditForm runs the whole cycle: load the caller's font,
 * show the dialog, copy the result out on acceptance.
 */
#include "editors/controls/font_edit_form.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "editors/controls/font_name_box.h"
#include "render/color_value.h"

namespace editors {

using core::Named;

TFontEditForm::TFontEditForm(QWidget *owner) : TCustomEditForm(owner)
{
    setWindowTitle("Font");
    auto *body = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    body->addLayout(fields);
    fontNameBox_ = Named(new TFontNameBox(this), "cboFontName");
    fields->addRow(Named(new QLabel("Font:", this), "lblFontName"), fontNameBox_);
    fontSizeEdit_ = Named(new QSpinBox(this), "edtFontSize");
    // The spin box clamps what it is given: a stored size of 250 loads as 200, and OK then writes
    // 200 back.
    fontSizeEdit_->setRange(1, 200);
    fields->addRow(Named(new QLabel("Size:", this), "lblFontSize"), fontSizeEdit_);
    boldCheck_ = Named(new QCheckBox("Bold", this), "chkBold");
    italicCheck_ = Named(new QCheckBox("Italic", this), "chkItalic");
    auto *style = new QHBoxLayout;
    style->addWidget(boldCheck_);
    style->addWidget(italicCheck_);
    style->addStretch();
    fields->addRow(Named(new QLabel("Style:", this), "lblFontStyle"), style);
    fontColorBox_ = Named(new core::TColorBox(this), "cboFontColor");
    fields->addRow(Named(new QLabel("Color:", this), "lblFontColor"), fontColorBox_);
    sampleLabel_ = Named(new QLabel("AaBbYyZz", this), "lblSample");
    sampleLabel_->setAlignment(Qt::AlignCenter);
    // The fixed size keeps the dialog from growing with the font; a large sample is clipped
    // instead.
    sampleLabel_->setFixedSize(260, 80);
    // Without this the label would not paint the Window colour that UpdateSample puts in its
    // palette.
    sampleLabel_->setAutoFillBackground(true);
    sampleLabel_->setFrameShape(QFrame::Panel);
    sampleLabel_->setFrameShadow(QFrame::Sunken);
    body->addWidget(sampleLabel_);
    body->addLayout(NewButtonRow());

    connect(fontNameBox_, &QComboBox::currentIndexChanged, this, &TFontEditForm::UpdateSample);
    connect(fontSizeEdit_, &QSpinBox::valueChanged, this, &TFontEditForm::UpdateSample);
    connect(boldCheck_, &QCheckBox::toggled, this, &TFontEditForm::UpdateSample);
    connect(italicCheck_, &QCheckBox::toggled, this, &TFontEditForm::UpdateSample);
    connect(fontColorBox_, &QComboBox::currentIndexChanged, this, &TFontEditForm::UpdateSample);
    FinishForm(TSizing::Fixed);
}

void TFontEditForm::LoadFont(const core::TFontChoice &font)
{
    fontNameBox_->SetFontName(font.Name);
    fontSizeEdit_->setValue(font.Size);
    boldCheck_->setChecked(font.Bold);
    italicCheck_->setChecked(font.Italic);
    fontColorBox_->SetColor(font.Color);
    // The setters above reach UpdateSample only through change signals. A value equal to the one
    // already shown emits none, so this call makes sure the sample matches the loaded font.
    UpdateSample();
}

core::TFontChoice TFontEditForm::SavedFont() const
{
    return {fontNameBox_->FontName(), fontSizeEdit_->value(), boldCheck_->isChecked(), italicCheck_->isChecked(),
            fontColorBox_->Color()};
}

void TFontEditForm::UpdateSample()
{
    // A font name the list lacks comes through here too, so the sample is requested in that name
    // rather than in an empty one.
    const core::TFontChoice font = SavedFont();
    QFont sample(font.Name);
    sample.setPointSize(font.Size);
    sample.setBold(font.Bold);
    sample.setItalic(font.Italic);
    sampleLabel_->setFont(sample);
    QPalette palette = sampleLabel_->palette();
    palette.setColor(QPalette::WindowText, render::ColorFromValue(font.Color));
    // The usual colours of these fonts are light: the sample stands on black, as on a sign.
    palette.setColor(QPalette::Window, Qt::black);
    sampleLabel_->setPalette(palette);
}

bool ExecuteFontEditForm(QWidget *owner, core::TFontChoice &font)
{
    TFontEditForm form(owner);
    form.LoadFont(font);
    // Any way out other than acceptance leaves the caller's font untouched.
    if (form.exec() != QDialog::Accepted)
        return false;
    font = form.SavedFont();
    return true;
}

}  // namespace editors
