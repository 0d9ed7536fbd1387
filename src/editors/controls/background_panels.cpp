/*
 * Creates the controls of a background and keeps the visible panel in step with the mode list.
 * Values enter through Load, directly or from a play item, and are read back from the controls
 * when an item is saved or defaults are written. The constructor leaves the list and the panels
 * outside any layout; NewRow places them.
 */
#include "editors/controls/background_panels.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "core/ui/color_box.h"
#include "core/ui/editor_choosers.h"
#include "core/ui/named.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

// The list and both panels are children of the parent widget, as this object is, so the parent
// frees them all.
TBackgroundPanels::TBackgroundPanels(QWidget *parent, const TNames &names) : QObject(parent)
{
    mode_ = Named(new QComboBox(parent), names.Mode);
    mode_->addItems({"Color", "Image"});
    colorPanel_ = Named(new QWidget(parent), names.ColorPanel);
    auto *colors = new QHBoxLayout(colorPanel_);
    colors->setContentsMargins(0, 0, 0, 0);
    color1_ = Named(new core::TColorBox(colorPanel_), names.Color1);
    colors->addWidget(color1_);
    // Without a name color2_ stays null, which the other methods test before using it.
    if (names.Color2) {
        color2_ = Named(new core::TColorBox(colorPanel_), names.Color2);
        colors->addWidget(color2_);
    }
    imagePanel_ = Named(new QWidget(parent), names.ImagePanel);
    auto *picture = new QHBoxLayout(imagePanel_);
    picture->setContentsMargins(0, 0, 0, 0);
    image_ = Named(new QLineEdit(imagePanel_), names.Image);
    browse_ = Named(new QToolButton(imagePanel_), names.Browse);
    browse_->setText("...");
    picture->addWidget(image_, 1);
    picture->addWidget(browse_);
    connect(mode_, &QComboBox::currentIndexChanged, this, &TBackgroundPanels::ModeChange);
    connect(browse_, &QToolButton::clicked, this, &TBackgroundPanels::BrowseClick);
    // The list selected "Color" before its signal was connected, so the picture panel has to be
    // hidden by hand.
    ModeChange();
}

void TBackgroundPanels::Load(int mode, int color1, int color2, const QString &image)
{
    mode_->setCurrentIndex(mode == 0 || mode == 1 ? mode : -1);
    color1_->SetColor(color1);
    if (color2_)
        color2_->SetColor(color2);
    image_->setText(image);
    // Setting the index it already has sends no signal, so the panels are updated here in any
    // case.
    ModeChange();
}

int TBackgroundPanels::Mode() const { return mode_->currentIndex(); }

void TBackgroundPanels::LoadItem(const model::TPlayItem &item)
{
    Load(item.BackgroundMode(), item.BackgroundColor1(), item.BackgroundColor2(), item.BackgroundImage());
}

void TBackgroundPanels::SaveItem(model::TPlayItem &item) const
{
    // Narrowed to eight bits: no choice (-1) becomes 255, which Load turns back into no choice.
    item.SetBackgroundMode(std::uint8_t(Mode()));
    item.SetBackgroundColor1(color1_->Color());
    // With a single box the item's second colour keeps its old value.
    if (color2_)
        item.SetBackgroundColor2(color2_->Color());
    item.SetBackgroundImage(image_->text());
}

void TBackgroundPanels::WriteDefaults(TDefaultParameterWriter &writer) const
{
    writer.Integer("BackgroundMode", Mode());
    if (color2_) {
        writer.Integer("BackgroundColor1", color1_->Color());
        writer.Integer("BackgroundColor2", color2_->Color());
    } else {
        writer.Integer("BackgroundColor", color1_->Color());
    }
    writer.String("BackgroundImage", image_->text());
}

void TBackgroundPanels::ModeChange()
{
    colorPanel_->setVisible(Mode() == 0);
    imagePanel_->setVisible(Mode() == 1);
}

void TBackgroundPanels::BrowseClick()
{
    QString fileName = image_->text();
    // The variable carries the current name in and the chosen one out; the edit box changes only
    // when the chooser returns true.
    if (core::Choosers().ChooseOpenFile(mode_->window(), ImageFilter, fileName))
        image_->setText(fileName);
}

// The row has no parent until the caller adds it to a layout. Call it once, since a widget sits in
// one layout at a time.
QHBoxLayout *TBackgroundPanels::NewRow() const
{
    auto *row = new QHBoxLayout;
    row->addWidget(mode_);
    row->addWidget(colorPanel_, 1);
    row->addWidget(imagePanel_, 1);
    return row;
}

}  // namespace editors
