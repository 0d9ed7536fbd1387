/*
 * Edits a subtitle item: its text source, font, outline, movement, playing time and background.
 * The source comes from the base class, while the outline, the playing time and the background are
 * helpers that load, save and write their own share of the values. The move direction steers the
 * rest: it decides which fields take input, and "Stay" forces the play time mode. Changes by the
 * user pass through cbo4Change and cbo5Change, which do nothing during loading; LoadKindValues
 * applies the enabling itself at its end.
 */
#include "editors/kinds/media/subtitle_text_file_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/background_panels.h"
#include "editors/controls/font_name_box.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/controls/repeat_or_play_time_panels.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"
#include "model/value_text.h"

namespace editors {

using core::Named;

namespace {

// The first three are positions in the direction list and also stored MoveDirection values, so
// they must follow the order of kMoveDirectionItems. The last is a play time type.
constexpr int kStay = 0;
constexpr int kBottomToTop = 3;
constexpr int kTopToBottom = 4;
constexpr int kPlayTime = 1;

}  // namespace

TSubtitleTextFilePlayEditForm::TSubtitleTextFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TTextSourcePlayEditForm(owner, window, model::TPlayItemType::SubtitleTextFile, "Subtitle Text File...")
{
    fontNameBox_ = Named(new TFontNameBox(this), "cbo1");
    fontSizeEdit_ = NewUpDown(this, 1, 200, "edt2");
    fontColorBox_ = Named(new core::TColorBox(this), "cbo2");
    outline_ = NewOutlineRow(this, "chk1", "lbl4", "cbo3");
    moveDirectionBox_ = NewListBox(this, kMoveDirectionItems, "cbo4");
    moveSpeedBar_ = NewSpeedBar(this, "trk1");
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    displayLinesEdit_ = Named(new QLineEdit(this), "edt4");
    background_ = new TBackgroundPanels(this, {"cbo6", "pnl3", "cbo7", "cbo8", "pnl4", "edt7", "btn3"});

    // The controls above exist by now, but the order on screen is set from here on: the source
    // rows come first, then the rows in the order they are added.
    AddSourceRows();
    auto *font = new QHBoxLayout;
    // The stretch of 1 gives spare width to the font name, while size and colour keep their
    // natural width.
    font->addWidget(fontNameBox_, 1);
    font->addWidget(fontSizeEdit_);
    font->addWidget(fontColorBox_);
    Fields()->addRow(NewLabel(this, "Font:", "lbl3"), font);
    Fields()->addRow(QString(), outline_.Row);
    Fields()->addRow(NewLabel(this, "Move Direction:", "lbl5"), moveDirectionBox_);
    Fields()->addRow(NewLabel(this, "Move Speed:", "lbl6"), moveSpeedBar_);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl7"), stayTimeEdit_);
    Fields()->addRow(NewLabel(this, "Display Lines:", "lbl8"), displayLinesEdit_);
    play_ = new TRepeatOrPlayTimePanels(this, Fields(), {"cbo5", "pnl1", "edt5", "pnl2", "edt6", "lbl9"});
    Fields()->addRow(NewLabel(this, "Background:", "lbl10"), background_->NewRow());

    connect(moveDirectionBox_, &QComboBox::currentIndexChanged, this, &TSubtitleTextFilePlayEditForm::cbo4Change);
    play_->OnModeChange = [this] { cbo5Change(); };
    setMinimumSize(611, 410);
    FinishPlayItemForm();
    // Sets the enabling directly, without waiting for a change of the direction, so that the
    // fields match the list when the form is first shown.
    ApplyEnabling();
}

// Direction 0 enables the stay time alone, 3 and 4 enable both fields, and the remaining
// directions, or no choice at all, disable both. Disabled fields keep their values and are still
// saved.
void TSubtitleTextFilePlayEditForm::ApplyEnabling()
{
    const int direction = moveDirectionBox_->currentIndex();
    const bool vertical = direction == kBottomToTop || direction == kTopToBottom;
    stayTimeEdit_->setEnabled(direction == kStay || vertical);
    displayLinesEdit_->setEnabled(vertical);
}

void TSubtitleTextFilePlayEditForm::cbo4Change()
{
    // Without this check, filling the list from an item could replace its stored play mode before
    // the user has touched anything.
    if (Loading())
        return;
    // An item that does not move has no passes to count, so it plays for a length of time. Leaving
    // "Stay" does not bring the former mode back.
    if (moveDirectionBox_->currentIndex() == kStay)
        play_->SetPlayTimeType(kPlayTime);
    ApplyEnabling();
}

// Keeps the same rule from the other side: if the user picks another mode while the direction is
// "Stay", the play time mode is set again. For the other directions the choice stands.
void TSubtitleTextFilePlayEditForm::cbo5Change()
{
    if (Loading())
        return;
    if (moveDirectionBox_->currentIndex() == kStay)
        play_->SetPlayTimeType(kPlayTime);
}

// Saving and writing the defaults both read the line count through this method, so the typed text
// is converted in the same way for each.
int TSubtitleTextFilePlayEditForm::DisplayLines() const { return model::StrToInt(displayLinesEdit_->text()); }

void TSubtitleTextFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    LoadSource(item);
    fontNameBox_->SetFontName(item.FontName());
    fontSizeEdit_->setValue(item.FontSize());
    fontColorBox_->SetColor(item.FontColor());
    outline_.Load(item);
    moveDirectionBox_->setCurrentIndex(item.MoveDirection());
    stayTimeEdit_->SetSeconds(item.StayTime());
    // For this kind EntrySpeed holds the number of display lines, not a speed: a stored 6 appears
    // as "6" and is saved back as 6. The speed of the movement is in MoveSpeed.
    displayLinesEdit_->setText(QString::number(item.EntrySpeed()));
    moveSpeedBar_->setValue(item.MoveSpeed());
    play_->LoadItem(item);
    background_->LoadItem(item);
    // Needed because cbo4Change returns early during loading and so leaves the enabling as it was
    // for the former direction.
    ApplyEnabling();
}

void TSubtitleTextFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    SaveText(item);
    item.SetFontName(fontNameBox_->FontName());
    item.SetFontSize(fontSizeEdit_->value());
    item.SetFontColor(fontColorBox_->Color());
    outline_.Save(item);
    // An empty choice, index -1, becomes 255 through the cast, which selects no entry when loaded
    // again.
    item.SetMoveDirection(std::uint8_t(moveDirectionBox_->currentIndex()));
    item.SetStayTime(stayTimeEdit_->Seconds());
    item.SetEntrySpeed(DisplayLines());
    item.SetMoveSpeed(moveSpeedBar_->value());
    play_->SaveItem(item);
    background_->SaveItem(item);
}

void TSubtitleTextFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.String("FontName", fontNameBox_->FontName());
    writer.Integer("FontSize", fontSizeEdit_->value());
    writer.Integer("FontColor", fontColorBox_->Color());
    outline_.WriteDefaults(writer);
    writer.Integer("MoveDirection", moveDirectionBox_->currentIndex());
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
    // The default carries the name "DisplayLineNumber", whereas the item keeps the number in
    // EntrySpeed; a reader of the defaults has to map one to the other.
    writer.Integer("DisplayLineNumber", DisplayLines());
    writer.Integer("MoveSpeed", moveSpeedBar_->value());
    play_->WriteDefaults(writer);
    background_->WriteDefaults(writer);
}

}  // namespace editors
