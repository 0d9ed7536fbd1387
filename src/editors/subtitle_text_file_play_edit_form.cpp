/*
 * Edits an item that shows a text file as subtitles, adding font, outline, movement, play time and
 * background to the source rows of its base class. Values run from the item into the controls in
 * LoadKindValues and back in SaveKindValues. The chosen direction rules the rest: ApplyEnabling
 * decides from it which boxes can be used, and Stay holds the play-time mode at kPlayTime, whether
 * the direction or the mode is changed. Both change handlers do nothing during loading, so
 * LoadKindValues calls ApplyEnabling itself.
 */
#include "editors/subtitle_text_file_play_edit_form.h"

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
#include "editors/background_panels.h"
#include "editors/default_parameter_writer.h"
#include "editors/font_name_box.h"
#include "editors/media_edit_controls.h"
#include "editors/repeat_or_play_time_panels.h"
#include "model/play_item.h"
#include "model/value_text.h"

namespace editors {

using core::Named;

namespace {

// The direction codes double as list indexes of cbo4, which is loaded and saved without
// conversion. The order of kMoveDirectionItems must therefore match these numbers.
constexpr int kStay = 0;
constexpr int kBottomToTop = 3;
constexpr int kTopToBottom = 4;
constexpr int kPlayTime = 1;

}  // namespace

TSubtitleTextFilePlayEditForm::TSubtitleTextFilePlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TTextSourcePlayEditForm(owner, window, model::TPlayItemType::SubtitleTextFile, "Subtitle Text File...")
{
    cbo1 = Named(new TFontNameBox(this), "cbo1");
    edt2 = NewUpDown(this, 1, 200, "edt2");
    cbo2 = Named(new core::TColorBox(this), "cbo2");
    outline_ = NewOutlineRow(this, "chk1", "lbl4", "cbo3");
    cbo4 = NewListBox(this, kMoveDirectionItems, "cbo4");
    trk1 = NewSpeedBar(this, "trk1");
    edt3 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt3");
    edt4 = Named(new QLineEdit(this), "edt4");
    background_ = new TBackgroundPanels(this, {"cbo6", "pnl3", "cbo7", "cbo8", "pnl4", "edt7", "btn3"});

    AddSourceRows();
    auto *font = new QHBoxLayout;
    font->addWidget(cbo1, 1);
    font->addWidget(edt2);
    font->addWidget(cbo2);
    Fields()->addRow(NewLabel(this, "Font:", "lbl3"), font);
    // The empty label keeps the outline controls in the field column, in line with the font
    // controls above.
    Fields()->addRow(QString(), outline_.Row);
    Fields()->addRow(NewLabel(this, "Move Direction:", "lbl5"), cbo4);
    Fields()->addRow(NewLabel(this, "Move Speed:", "lbl6"), trk1);
    Fields()->addRow(NewLabel(this, "Stay Time:", "lbl7"), edt3);
    Fields()->addRow(NewLabel(this, "Display Lines:", "lbl8"), edt4);
    play_ = new TRepeatOrPlayTimePanels(this, Fields(), {"cbo5", "pnl1", "edt5", "pnl2", "edt6", "lbl9"});
    Fields()->addRow(NewLabel(this, "Background:", "lbl10"), background_->NewRow());

    connect(cbo4, &QComboBox::currentIndexChanged, this, &TSubtitleTextFilePlayEditForm::cbo4Change);
    play_->OnModeChange = [this] { cbo5Change(); };
    setMinimumSize(611, 410);
    FinishPlayItemForm();
    // Sets the starting state, since cbo4Change runs only when the index changes.
    ApplyEnabling();
}

// Stay (0) enables the stay time only, the vertical directions (3 and 4) enable both boxes, and
// any other index, such as 1, disables both.
void TSubtitleTextFilePlayEditForm::ApplyEnabling()
{
    const int direction = cbo4->currentIndex();
    const bool vertical = direction == kBottomToTop || direction == kTopToBottom;
    edt3->setEnabled(direction == kStay || vertical);
    edt4->setEnabled(vertical);
}

// Choosing Stay changes the play-time mode, but leaving Stay does not bring the earlier mode back.
void TSubtitleTextFilePlayEditForm::cbo4Change()
{
    if (Loading())
        return;
    if (cbo4->currentIndex() == kStay)
        play_->SetPlayTimeType(kPlayTime);
    ApplyEnabling();
}

// Runs when the play-time mode changes. With Stay chosen, another mode is replaced by kPlayTime at
// once; with other directions the user's choice stands.
void TSubtitleTextFilePlayEditForm::cbo5Change()
{
    if (Loading())
        return;
    if (cbo4->currentIndex() == kStay)
        play_->SetPlayTimeType(kPlayTime);
}

int TSubtitleTextFilePlayEditForm::DisplayLines() const { return model::StrToInt(edt4->text()); }

void TSubtitleTextFilePlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    LoadSource(item);
    cbo1->SetFontName(item.FontName());
    edt2->setValue(item.FontSize());
    cbo2->SetColor(item.FontColor());
    outline_.Load(item);
    cbo4->setCurrentIndex(item.MoveDirection());
    edt3->SetSeconds(item.StayTime());
    // EntrySpeed carries the number of display lines for this kind of item, so DisplayLines reads
    // the same box when saving.
    edt4->setText(QString::number(item.EntrySpeed()));
    trk1->setValue(item.MoveSpeed());
    play_->LoadItem(item);
    background_->LoadItem(item);
    // Needed after loading because cbo4Change returns early then, and because an unchanged index
    // sends no signal.
    ApplyEnabling();
}

// Disabled boxes are saved too, so the stay time and display lines keep their values under a
// direction that does not use them.
void TSubtitleTextFilePlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    SaveText(item);
    item.SetFontName(cbo1->FontName());
    item.SetFontSize(edt2->value());
    item.SetFontColor(cbo2->Color());
    outline_.Save(item);
    item.SetMoveDirection(std::uint8_t(cbo4->currentIndex()));
    item.SetStayTime(edt3->Seconds());
    item.SetEntrySpeed(DisplayLines());
    item.SetMoveSpeed(trk1->value());
    play_->SaveItem(item);
    background_->SaveItem(item);
}

// Writes the settings but nothing of the text source. The line count goes out as
// DisplayLineNumber, although the item itself keeps it in EntrySpeed.
void TSubtitleTextFilePlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    writer.String("FontName", cbo1->FontName());
    writer.Integer("FontSize", edt2->value());
    writer.Integer("FontColor", cbo2->Color());
    outline_.WriteDefaults(writer);
    writer.Integer("MoveDirection", cbo4->currentIndex());
    writer.Integer("StayTime", edt3->Seconds());
    writer.Integer("DisplayLineNumber", DisplayLines());
    writer.Integer("MoveSpeed", trk1->value());
    play_->WriteDefaults(writer);
    background_->WriteDefaults(writer);
}

}  // namespace editors
