/*
 * Edits an RSS text item: the address, which also feeds the caption, the font, the movement, the
 * play mode and the background. The direction list steers two other parts: "Stay" shows the stay
 * time and holds the play mode at 1, and the moving directions hide the stay time and leave the
 * mode free. MoveDirectionChange and PlayModeChange keep that rule from both sides, but only for
 * user changes, not while an item loads.
 */
#include "editors/kinds/rss_text_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/controls/background_panels.h"
#include "editors/controls/media_edit_controls.h"
#include "editors/controls/repeat_or_play_time_panels.h"
#include "editors/controls/text_font_rows.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// The direction list's entries and the directions they store.
constexpr int kDirections[] = {0, 1, 3};

}  // namespace

TRSSTextPlayEditForm::TRSSTextPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::RSSText, "RSS Text...")
{
    urlEdit_ = Named(new QLineEdit(this), "edt2");
    Fields()->addRow(Named(new QLabel("URL:", this), "lblUrl"), urlEdit_);
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt3", "cbo2"});
    moveDirectionBox_ = Named(new QComboBox(this), "cbo3");
    moveDirectionBox_->addItems({"Stay", "Right to Left", "Bottom to Top"});
    stayTimeLabel_ = Named(new QLabel("Stay Time:", this), "lblStayTime");
    stayTimeEdit_ = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    auto *direction = new QHBoxLayout;
    direction->addWidget(moveDirectionBox_, 1);
    direction->addWidget(stayTimeLabel_);
    direction->addWidget(stayTimeEdit_);
    Fields()->addRow(Named(new QLabel("Move Direction:", this), "lblMoveDirection"), direction);
    moveSpeedBar_ = NewSpeedBar(this, "trk1");
    Fields()->addRow(Named(new QLabel("Move Speed:", this), "lblMoveSpeed"), moveSpeedBar_);
    play_ = new TRepeatOrPlayTimePanels(this, Fields(), {"cbo4", "pnl1", "edt5", "pnl2", "edt6"});
    background_ = new TBackgroundPanels(this, {"cbo5", "pnl3", "cbo6", "cbo7", "pnl4", "edt7", "btn3"});
    Fields()->addRow(Named(new QLabel("Background:", this), "lblBackground"), background_->NewRow());

    connect(urlEdit_, &QLineEdit::textChanged, this, [this](const QString &url) { SetCaptionFrom(url); });
    connect(moveDirectionBox_, &QComboBox::currentIndexChanged, this, &TRSSTextPlayEditForm::MoveDirectionChange);
    play_->OnModeChange = [this] { PlayModeChange(); };
    FinishPlayItemForm();
}

// Needs the complete TTextFontRows to delete font_, which the header does not have.
TRSSTextPlayEditForm::~TRSSTextPlayEditForm() = default;

bool TRSSTextPlayEditForm::StayChosen() const { return moveDirectionBox_->currentIndex() == 0; }

// List positions are not the stored codes: position 2, "Bottom to Top", is stored as 3. With
// nothing chosen the index is -1, and qMax turns it into 0, "Stay".
int TRSSTextPlayEditForm::MoveDirectionCode() const { return kDirections[qMax(0, moveDirectionBox_->currentIndex())]; }

void TRSSTextPlayEditForm::MoveDirectionChange()
{
    stayTimeLabel_->setVisible(StayChosen());
    stayTimeEdit_->setVisible(StayChosen());
    // Choosing "Stay" moves the play mode to 1 at once; leaving "Stay" does not bring the former
    // mode back.
    if (!Loading() && StayChosen())
        play_->SetPlayTimeType(1);
}

void TRSSTextPlayEditForm::PlayModeChange()
{
    // Undoes another mode picked while "Stay" is chosen. The test against 1 ends the chain when
    // setting the mode calls this handler again.
    if (!Loading() && StayChosen() && play_->PlayTimeType() != 1)
        play_->SetPlayTimeType(1);
}

void TRSSTextPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    urlEdit_->setText(item.FileName());
    font_->LoadItem(item);
    const int direction = item.MoveDirection();
    // The reverse of kDirections: 1 gives position 1 and 3 gives position 2. Any other code, such
    // as 2, shows as "Stay" and is saved as 0.
    moveDirectionBox_->setCurrentIndex(direction == 1 ? 1 : direction == 3 ? 2 : 0);
    // Called directly because currentIndexChanged stays silent when the index is the same, as for
    // a "Stay" item in a new form, whose list already stands at 0.
    MoveDirectionChange();
    stayTimeEdit_->SetSeconds(item.StayTime());
    moveSpeedBar_->setValue(item.MoveSpeed());
    play_->LoadItem(item);
    background_->LoadItem(item);
}

void TRSSTextPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(urlEdit_->text());
    font_->SaveItem(item);
    item.SetMoveDirection(std::uint8_t(MoveDirectionCode()));
    // Stored for the moving directions too, although the field is then hidden, so the time is
    // still there if "Stay" is chosen later.
    item.SetStayTime(stayTimeEdit_->Seconds());
    item.SetMoveSpeed(moveSpeedBar_->value());
    play_->SaveItem(item);
    background_->SaveItem(item);
}

// The address is left out, as it belongs to the single item.
void TRSSTextPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
    writer.Integer("MoveDirection", MoveDirectionCode());
    writer.Integer("StayTime", stayTimeEdit_->Seconds());
    writer.Integer("MoveSpeed", moveSpeedBar_->value());
    play_->WriteDefaults(writer);
    background_->WriteDefaults(writer);
}

}  // namespace editors
