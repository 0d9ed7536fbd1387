/*
 * Edits a sensor item: its text, font, outline, stay time and temperature calibration. The
 * constructor builds the rows, LoadKindValues copies the item into them and SaveKindValues copies
 * them back, with font and outline delegated to helpers that offer the same load, save and
 * defaults steps. A new value has to be added to both the load and the save, or an edit would lose
 * it.
 */
#include "editors/sensor_play_edit_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/media_edit_controls.h"
#include "editors/memo_text.h"
#include "editors/text_font_rows.h"
#include "model/play_item.h"
#include "model/value_text.h"

namespace editors {

using core::Named;

TSensorPlayEditForm::TSensorPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Sensor, "Sensor...")
{
    mem1 = Named(new QPlainTextEdit(this), "mem1");
    mem1->setFixedHeight(80);
    Fields()->addRow(Named(new QLabel("Text:", this), "lblText"), mem1);
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt2", "cbo2"});
    outline_ = NewOutlineRow(this, "chk1", "lblOutlineColor", "cbo3");
    Fields()->addRow(outline_.Row);
    edt3 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), edt3);
    edt5 = Named(new QLineEdit(this), "edt5");
    Fields()->addRow(Named(new QLabel("Temperature Calibrate:", this), "lblCalibrate"), edt5);
    // Comes after the last row, when the controls that LoadKindValues and SaveKindValues use all
    // exist.
    FinishPlayItemForm();
}

// Defined in this file because deleting the object made by make_unique needs the full
// TTextFontRows type.
TSensorPlayEditForm::~TSensorPlayEditForm() = default;

void TSensorPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    mem1->setPlainText(item.InternalText());
    font_->LoadItem(item);
    outline_.Load(item);
    edt3->SetSeconds(item.StayTime());
    // The calibration has no field of its own in the item: it travels in EntrySpeed, as a whole
    // number. SaveKindValues must write to the same place.
    edt5->setText(QString::number(item.EntrySpeed()));
}

void TSensorPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetInternalText(MemoText(mem1));
    font_->SaveItem(item);
    outline_.Save(item);
    item.SetStayTime(edt3->Seconds());
    item.SetEntrySpeed(model::StrToInt(edt5->text()));
}

// Writes only font, outline and stay time; the text and the calibration stay with the single item.
void TSensorPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
    outline_.WriteDefaults(writer);
    writer.Integer("StayTime", edt3->Seconds());
}

}  // namespace editors
