/*
 * Implements one dialog for two kinds of animated file, with a choice between playing a number of
 * times and playing for a length of time. TTimedFilePlayEditForm builds the controls and moves the
 * values between them and the item; the two classes at the end supply kind, title and filter and
 * then finish the form. Two radio buttons stand for PlayTimeType, while the count and the time are
 * loaded and saved whichever button is ticked.
 */
#include "editors/kinds/media/flash_file_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpinBox>

#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/default_parameter_writer.h"
#include "editors/controls/file_name_edit_form.h"
#include "editors/controls/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// The values of PlayTimeType as stored in the item and written to the defaults, so they must not
// be renumbered.
constexpr int kRepeatTimes = 0;
constexpr int kPlayTime = 1;

}  // namespace

// Leaves out FinishPlayItemForm on purpose: while a base constructor runs, the object still counts
// as a TTimedFilePlayEditForm, so the class name of the twin is not yet known. A new subclass has
// to make that call in its own constructor.
TTimedFilePlayEditForm::TTimedFilePlayEditForm(QWidget *owner, model::TWindowItem *window,
                                               model::TPlayItemType kind, const QString &title,
                                               const QString &filter)
    : TCustomPlayItemEditForm(owner, window, kind, title)
{
    AddFileNameField(filter, TFileNameEditForm::ppDynamic | TFileNameEditForm::ppLocal);
    aspectRatioBox_ = NewListBox(this, kAspectRatioItems, "cbo1");
    repeatTimesRadio_ = Named(new QRadioButton("Repeat Times:", this), "rdo1");
    repeatTimesEdit_ = NewUpDown(this, 1, 99, "edt2");
    playTimeRadio_ = Named(new QRadioButton("Play Time:", this), "rdo2");
    playTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Free, this), "edt3");
    auto *play = new QGridLayout;
    play->addWidget(repeatTimesRadio_, 0, 0);
    play->addWidget(repeatTimesEdit_, 0, 1);
    play->addWidget(playTimeRadio_, 1, 0);
    play->addWidget(playTimeEdit_, 1, 1);
    Fields()->addRow(NewLabel(this, "Aspect Ratio:", "lbl2"), aspectRatioBox_);
    Fields()->addRow(NewLabel(this, "Play:", "lbl3"), play);
    setMinimumSize(431, 216);
}

void TTimedFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    aspectRatioBox_->setCurrentIndex(item.AspectRatio());
    // A stored type of 2, for example, matches neither constant. Both buttons are then cleared,
    // since a tick left from before would be saved as the item's type.
    if (item.PlayTimeType() == kRepeatTimes)
        repeatTimesRadio_->setChecked(true);
    else if (item.PlayTimeType() == kPlayTime)
        playTimeRadio_->setChecked(true);
    else
        ClearRadios({repeatTimesRadio_, playTimeRadio_});
    // A spin box clamps to its range of 1 to 99, so a stored count of 0 shows as 1 and is saved as
    // 1.
    repeatTimesEdit_->setValue(item.RepeatTimes());
    playTimeEdit_->SetSeconds(item.PlayTime());
}

void TTimedFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetAspectRatio(std::uint8_t(aspectRatioBox_->currentIndex()));
    // There is no final else: with neither button ticked the setter is not called and the item
    // keeps the type it had.
    if (repeatTimesRadio_->isChecked())
        item.SetPlayTimeType(kRepeatTimes);
    else if (playTimeRadio_->isChecked())
        item.SetPlayTimeType(kPlayTime);
    item.SetRepeatTimes(repeatTimesEdit_->value());
    item.SetPlayTime(playTimeEdit_->Seconds());
}

void TTimedFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.Integer("AspectRatio", aspectRatioBox_->currentIndex());
    if (repeatTimesRadio_->isChecked())
        writer.Integer("PlayTimeType", kRepeatTimes);
    else if (playTimeRadio_->isChecked())
        writer.Integer("PlayTimeType", kPlayTime);
    writer.Integer("RepeatTimes", repeatTimesEdit_->value());
    writer.Integer("PlayTime", playTimeEdit_->Seconds());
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
