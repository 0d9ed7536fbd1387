/*
 * Edits a network video item: its address, aspect ratio and stay time. The address lives in an
 * ordinary line edit and is kept in the item's FileName, so this form adds no file-name field.
 * Changing the address also feeds the caption through edt2Change.
 */
#include "editors/kinds/media/video_stream_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TVideoStreamPlayEditForm::TVideoStreamPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::VideoStream, "Video Stream...")
{
    urlEdit_ = Named(new QLineEdit(this), "edt2");
    aspectRatioBox_ = NewListBox(this, kAspectRatioItems, "cbo1");
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    Fields()->addRow(NewLabel(this, "URL:", "lbl2"), urlEdit_);
    Fields()->addRow(NewLabel(this, "Aspect Ratio:", "lbl3"), aspectRatioBox_);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl4"), stayTimeEdit_);
    connect(urlEdit_, &QLineEdit::textChanged, this, &TVideoStreamPlayEditForm::edt2Change);
    setMinimumSize(431, 214);
    FinishPlayItemForm();
}

// setText emits textChanged as well, so LoadKindValues passes through here too, not only the
// user's typing.
void TVideoStreamPlayEditForm::edt2Change() { SetCaptionFrom(urlEdit_->text()); }

void TVideoStreamPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    urlEdit_->setText(item.FileName());
    aspectRatioBox_->setCurrentIndex(item.AspectRatio());
    stayTimeEdit_->SetSeconds(item.StayTime());
}

void TVideoStreamPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(urlEdit_->text());
    // The list position is the stored code, so the order of the aspect ratio entries matters to
    // saved items.
    item.SetAspectRatio(std::uint8_t(aspectRatioBox_->currentIndex()));
    item.SetStayTime(stayTimeEdit_->Seconds());
}

void TVideoStreamPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    // The key is written in lower case, unlike the other two; whatever reads the defaults by name
    // has to match it exactly.
    writer.String("url", urlEdit_->text());
    writer.Integer("AspectRatio", aspectRatioBox_->currentIndex());
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
}

}  // namespace editors
