/*
 * Builds the sensor item's input rows and copies their values between the widgets and a play item.
 * The constructor adds the rows top to bottom and calls FinishPlayItemForm last, when every field
 * pointer is set. LoadKindValues and SaveKindValues mirror each other, so a field added to one
 * belongs in the other too. Font and outline are handed to shared helpers that load, save and
 * write their own part.
 */
#include "editors/kinds/sensor_play_edit_form.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/controls/memo_text.h"
#include "editors/controls/text_font_rows.h"
#include "model/play_item.h"
#include "model/value_text.h"

namespace editors {

using core::Named;

TSensorPlayEditForm::TSensorPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::Sensor, "Sensor...")
{
    textMemo_ = Named(new QPlainTextEdit(this), "mem1");
    textMemo_->setFixedHeight(80);
    Fields()->addRow(Named(new QLabel("Text:", this), "lblText"), textMemo_);
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt2", "cbo2"});
    outline_ = NewOutlineRow(this, "chk1", "lblOutlineColor", "cbo3");
    Fields()->addRow(outline_.Row);
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    Fields()->addRow(Named(new QLabel("Stay Time:", this), "lblStayTime"), stayTimeEdit_);
    calibrateEdit_ = Named(new QLineEdit(this), "edt5");
    Fields()->addRow(Named(new QLabel("Temperature Calibrate:", this), "lblCalibrate"), calibrateEdit_);
    FinishPlayItemForm();
}

// Defined here because the header only forward-declares TTextFontRows, and unique_ptr needs the
// complete type to delete it.
TSensorPlayEditForm::~TSensorPlayEditForm() = default;

void TSensorPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    textMemo_->setPlainText(item.InternalText());
    font_->LoadItem(item);
    outline_.Load(item);
    stayTimeEdit_->SetSeconds(item.StayTime());
    calibrateEdit_->setText(QString::number(item.EntrySpeed()));
}

void TSensorPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetInternalText(MemoText(textMemo_));
    font_->SaveItem(item);
    outline_.Save(item);
    item.SetStayTime(stayTimeEdit_->Seconds());
    // Reads back the decimal text that loading put there with QString::number: an EntrySpeed of -3
    // shows as "-3" and is stored as -3 again.
    item.SetEntrySpeed(model::StrToInt(calibrateEdit_->text()));
}

// The text and the calibration are not written, so they belong to the single item and not to the
// defaults.
void TSensorPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
    outline_.WriteDefaults(writer);
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
}

}  // namespace editors
