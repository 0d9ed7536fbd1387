/*
 * Puts a font's name, size and colour side by side in one form row and carries them to and from a
 * play item. LoadItem goes through Load; SaveItem and WriteDefaults read the same three getters,
 * so an item and the defaults get the same values.
 */
#include "editors/controls/text_font_rows.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "editors/default_parameter_writer.h"
#include "editors/controls/font_name_box.h"
#include "editors/controls/media_edit_controls.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

TTextFontRows::TTextFontRows(QWidget *parent, QFormLayout *layout, const TNames &names)
{
    name_ = Named(new TFontNameBox(parent), names.Font);
    // A stored size outside 1 to 200 is clamped on loading: 0 loads as 1, and SaveItem then writes
    // 1.
    size_ = NewUpDown(parent, 1, 200, names.Size);
    color_ = Named(new core::TColorBox(parent), names.Color);
    auto *row = new QHBoxLayout;
    // The stretch of 1 gives the spare width to the name list.
    row->addWidget(name_, 1);
    row->addWidget(size_);
    row->addWidget(color_);
    layout->addRow(Named(new QLabel("Font:", parent), "lblFont"), row);
}

void TTextFontRows::Load(const QString &name, int size, int color)
{
    name_->SetFontName(name);
    size_->setValue(size);
    color_->SetColor(color);
}

// Gives back the loaded name while the list has no selection, so saving an untouched row does not
// lose a font that is not listed here.
QString TTextFontRows::FontName() const { return name_->FontName(); }

int TTextFontRows::FontSize() const { return size_->value(); }

int TTextFontRows::FontColor() const { return color_->Color(); }

void TTextFontRows::LoadItem(const model::TPlayItem &item) { Load(item.FontName(), item.FontSize(), item.FontColor()); }

void TTextFontRows::SaveItem(model::TPlayItem &item) const
{
    item.SetFontName(FontName());
    item.SetFontSize(FontSize());
    item.SetFontColor(FontColor());
}

void TTextFontRows::WriteDefaults(TDefaultParameterWriter &writer) const
{
    writer.String("FontName", FontName());
    writer.Integer("FontSize", FontSize());
    writer.Integer("FontColor", FontColor());
}

}  // namespace editors
