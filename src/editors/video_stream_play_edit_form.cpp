/*
 * Edits a video stream item, made up of an address, an aspect ratio and a stay time. The address
 * is a plain text field, stored in the item's FileName, and it also supplies the caption as it
 * changes. Load, save and default parameters pass it on as typed, without trimming or checking it.
 */
#include "editors/video_stream_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TVideoStreamPlayEditForm::TVideoStreamPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::VideoStream, "Video Stream...")
{
    edt2 = Named(new QLineEdit(this), "edt2");
    cbo1 = NewListBox(this, kAspectRatioItems, "cbo1");
    edt3 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    Fields()->addRow(NewLabel(this, "URL:", "lbl2"), edt2);
    Fields()->addRow(NewLabel(this, "Aspect Ratio:", "lbl3"), cbo1);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl4"), edt3);
    // textChanged also fires when LoadKindValues sets a different address, so the handler is not
    // limited to typing by the user.
    connect(edt2, &QLineEdit::textChanged, this, &TVideoStreamPlayEditForm::edt2Change);
    setMinimumSize(431, 214);
    FinishPlayItemForm();
}

void TVideoStreamPlayEditForm::edt2Change() { SetCaptionFrom(edt2->text()); }

void TVideoStreamPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    edt2->setText(item.FileName());
    // The list position is the stored code, so the order of kAspectRatioItems must not change.
    cbo1->setCurrentIndex(item.AspectRatio());
    edt3->SetSeconds(item.StayTime());
}

void TVideoStreamPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(edt2->text());
    item.SetAspectRatio(std::uint8_t(cbo1->currentIndex()));
    item.SetStayTime(edt3->Seconds());
}

// Here the address goes under the name "url", in lower case, while the item holds it as FileName.
void TVideoStreamPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.String("url", edt2->text());
    writer.Integer("AspectRatio", cbo1->currentIndex());
    writer.Integer("StayTime", edt3->Seconds());
}

}  // namespace editors
