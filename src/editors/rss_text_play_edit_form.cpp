/*
 * Edits a play item that shows text from a URL: address, font, movement, play time and background.
 * LoadKindValues fills the controls from the item, and SaveKindValues and WriteDefaultParameters
 * read them back, with font, play time and background handled by helper objects. The direction
 * list ties the parts together: its choice shows or hides the stay time and, for Stay, holds the
 * play-time mode at 1. Those forced changes are held back while Loading() is true, so that a
 * stored item is shown as it is.
 */
#include "editors/rss_text_play_edit_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "core/ui/time_edit.h"
#include "editors/background_panels.h"
#include "editors/default_parameter_writer.h"
#include "editors/media_edit_controls.h"
#include "editors/repeat_or_play_time_panels.h"
#include "editors/text_font_rows.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

namespace {

// The entries of cbo3 and the directions they store.
constexpr int kDirections[] = {0, 1, 3};

}  // namespace

// The direction entries are added before cbo3 is connected, so filling the list does not run
// cbo3Change. FinishPlayItemForm comes last, when the controls and connections are in place.
TRSSTextPlayEditForm::TRSSTextPlayEditForm(QWidget *owner, model::TWindowItem *window)
    : TCustomPlayItemEditForm(owner, window, model::TPlayItemType::RSSText, "RSS Text...")
{
    edt2 = Named(new QLineEdit(this), "edt2");
    Fields()->addRow(Named(new QLabel("URL:", this), "lblUrl"), edt2);
    font_ = std::make_unique<TTextFontRows>(this, Fields(), TTextFontRows::TNames{"cbo1", "edt3", "cbo2"});
    cbo3 = Named(new QComboBox(this), "cbo3");
    cbo3->addItems({"Stay", "Right to Left", "Bottom to Top"});
    lblStayTime = Named(new QLabel("Stay Time:", this), "lblStayTime");
    edt4 = Named(new core::TTimeEdit(core::TTimeEdit::TKind::Masked, this), "edt4");
    auto *direction = new QHBoxLayout;
    direction->addWidget(cbo3, 1);
    direction->addWidget(lblStayTime);
    direction->addWidget(edt4);
    Fields()->addRow(Named(new QLabel("Move Direction:", this), "lblMoveDirection"), direction);
    trk1 = NewSpeedBar(this, "trk1");
    Fields()->addRow(Named(new QLabel("Move Speed:", this), "lblMoveSpeed"), trk1);
    play_ = new TRepeatOrPlayTimePanels(this, Fields(), {"cbo4", "pnl1", "edt5", "pnl2", "edt6"});
    background_ = new TBackgroundPanels(this, {"cbo5", "pnl3", "cbo6", "cbo7", "pnl4", "edt7", "btn3"});
    Fields()->addRow(Named(new QLabel("Background:", this), "lblBackground"), background_->NewRow());

    // textChanged also fires when code sets the text, so the caption follows a loaded address as
    // well as a typed one.
    connect(edt2, &QLineEdit::textChanged, this, [this](const QString &url) { SetCaptionFrom(url); });
    connect(cbo3, &QComboBox::currentIndexChanged, this, &TRSSTextPlayEditForm::cbo3Change);
    play_->OnModeChange = [this] { PlayModeChange(); };
    FinishPlayItemForm();
}

// Defined here, where TTextFontRows is a complete type, as a unique_ptr needs to delete its
// object.
TRSSTextPlayEditForm::~TRSSTextPlayEditForm() = default;

bool TRSSTextPlayEditForm::StayChosen() const { return cbo3->currentIndex() == 0; }

// Turns the list index into the stored code: index 2, Bottom to Top, gives 3. With no entry chosen
// the index is -1, which is raised to 0 and so counts as Stay.
int TRSSTextPlayEditForm::MoveDirectionCode() const { return kDirections[qMax(0, cbo3->currentIndex())]; }

void TRSSTextPlayEditForm::cbo3Change()
{
    lblStayTime->setVisible(StayChosen());
    edt4->setVisible(StayChosen());
    if (!Loading() && StayChosen())
        play_->SetPlayTimeType(1);
}

// Puts the mode back to 1 when the user picks another while Stay is chosen. The test against 1
// ends the matter there, should setting the mode report a change again.
void TRSSTextPlayEditForm::PlayModeChange()
{
    if (!Loading() && StayChosen() && play_->PlayTimeType() != 1)
        play_->SetPlayTimeType(1);
}

void TRSSTextPlayEditForm::LoadKindValues(const model::TPlayItem &item)
{
    edt2->setText(item.FileName());
    font_->LoadItem(item);
    const int direction = item.MoveDirection();
    // The reverse of kDirections: 1 gives entry 1, 3 gives entry 2, and any other code shows as
    // Stay.
    cbo3->setCurrentIndex(direction == 1 ? 1 : direction == 3 ? 2 : 0);
    // Called directly because setCurrentIndex signals nothing when the index stays the same, and
    // the stay time's visibility must still be set.
    cbo3Change();
    edt4->SetSeconds(item.StayTime());
    trk1->setValue(item.MoveSpeed());
    play_->LoadItem(item);
    background_->LoadItem(item);
}

void TRSSTextPlayEditForm::SaveKindValues(model::TPlayItem &item) const
{
    item.SetFileName(edt2->text());
    font_->SaveItem(item);
    item.SetMoveDirection(std::uint8_t(MoveDirectionCode()));
    // The stay time is saved for every direction, also while its box is hidden.
    item.SetStayTime(edt4->Seconds());
    item.SetMoveSpeed(trk1->value());
    play_->SaveItem(item);
    background_->SaveItem(item);
}

// The URL is not among the defaults. The direction is written as its stored code, not as the list
// index.
void TRSSTextPlayEditForm::WriteDefaultParameters(TDefaultParameterWriter &writer) const
{
    font_->WriteDefaults(writer);
    writer.Integer("MoveDirection", MoveDirectionCode());
    writer.Integer("StayTime", edt4->Seconds());
    writer.Integer("MoveSpeed", trk1->value());
    play_->WriteDefaults(writer);
    background_->WriteDefaults(writer);
}

}  // namespace editors
