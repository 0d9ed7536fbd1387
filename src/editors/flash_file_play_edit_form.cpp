/*
 * Edits play items that run either a number of times or for a set time. TTimedFilePlayEditForm
 * holds all the fields and the load, save and default logic; the Flash and GIF forms add just an
 * item type, a title and a file filter. The two radio buttons stand for the item's play time type,
 * and with neither checked the type is treated as unknown and left alone.
 */
#include "editors/flash_file_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpinBox>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/file_name_edit_form.h"
#include "editors/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// Values of the item's PlayTimeType, also written as defaults, so changing them would alter the
// meaning of stored data.
constexpr int kRepeatTimes = 0;
constexpr int kPlayTime = 1;

}  // namespace

// Ends without FinishPlayItemForm: each derived constructor makes that call once this shared part
// is built. A new derived form has to do the same.
TTimedFilePlayEditForm::TTimedFilePlayEditForm(QWidget *owner, model::TWindowItem *window,
                                               model::TPlayItemType kind, const QString &title,
                                               const QString &filter)
    : TCustomPlayItemEditForm(owner, window, kind, title)
{
    AddFileNameField(filter, TFileNameEditForm::ppDynamic | TFileNameEditForm::ppLocal);
    cbo1 = NewListBox(this, kAspectRatioItems, "cbo1");
    rdo1 = Named(new QRadioButton("Repeat Times:", this), "rdo1");
    edt2 = NewUpDown(this, 1, 99, "edt2");
    rdo2 = Named(new QRadioButton("Play Time:", this), "rdo2");
    edt3 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Free, this), "edt3");
    auto *play = new QGridLayout;
    play->addWidget(rdo1, 0, 0);
    play->addWidget(edt2, 0, 1);
    play->addWidget(rdo2, 1, 0);
    play->addWidget(edt3, 1, 1);
    Fields()->addRow(NewLabel(this, "Aspect Ratio:", "lbl2"), cbo1);
    Fields()->addRow(NewLabel(this, "Play:", "lbl3"), play);
    setMinimumSize(431, 216);
}

void TTimedFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    cbo1->setCurrentIndex(item.AspectRatio());
    // A type other than 0 or 1 must leave both buttons clear. ClearRadios is used because an
    // auto-exclusive radio button that is checked does not give way to a plain setChecked(false).
    if (item.PlayTimeType() == kRepeatTimes)
        rdo1->setChecked(true);
    else if (item.PlayTimeType() == kPlayTime)
        rdo2->setChecked(true);
    else
        ClearRadios({rdo1, rdo2});
    edt2->setValue(item.RepeatTimes());
    edt3->SetSeconds(item.PlayTime());
}

void TTimedFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetAspectRatio(std::uint8_t(cbo1->currentIndex()));
    // There is no final else: with both buttons clear, the item keeps the type it had, so an
    // unknown value survives an edit.
    if (rdo1->isChecked())
        item.SetPlayTimeType(kRepeatTimes);
    else if (rdo2->isChecked())
        item.SetPlayTimeType(kPlayTime);
    // Both numbers are saved whichever button is checked, so the one not in use is still there
    // when the mode is switched later.
    item.SetRepeatTimes(edt2->value());
    item.SetPlayTime(edt3->Seconds());
}

void TTimedFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("AspectRatio", cbo1->currentIndex());
    // With neither button checked the PlayTimeType key is not written at all.
    if (rdo1->isChecked())
        writer.Integer("PlayTimeType", kRepeatTimes);
    else if (rdo2->isChecked())
        writer.Integer("PlayTimeType", kPlayTime);
    writer.Integer("RepeatTimes", edt2->value());
    writer.Integer("PlayTime", edt3->Seconds());
}

TFlashFilePlayEditForm::TFlashFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TTimedFilePlayEditForm(owner, window, model::TPlayItemType::FlashFile, "Flash File...",
                             "Flash Files (*.swf)|*.swf|All Files|*.*")
{
    FinishPlayItemForm();
}

TGifImageFilePlayEditForm::TGifImageFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TTimedFilePlayEditForm(owner, window, model::TPlayItemType::GifImageFile, "Gif Image File...",
                             "Image Files (*.gif)|*.gif|All Files|*.*")
{
    FinishPlayItemForm();
}

}  // namespace editors
