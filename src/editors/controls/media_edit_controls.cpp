/*
 * Creates named, preset controls for the dialogs and keeps the outline row's two values in step
 * with a play item. The factories give each control a parent, which owns it, and a starting state,
 * so a dialog only has to place and load it. TOutlineRow just points at its controls and may be
 * copied freely.
 */
#include "editors/controls/media_edit_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "core/ui/color_box.h"
#include "core/ui/named.h"
#include "editors/default_parameter_writer.h"
#include "model/play_item.h"

namespace editors {

using core::Named;

const QStringList kAspectRatioItems = {"Preserve Aspect Ratio", "Stretch to Fill Window"};
// The position of an entry is the stored value: TStayMoveControls uses the index directly, so
// "Bottom to Top" is 3. Reordering the entries would change the meaning of stored items.
const QStringList kMoveDirectionItems = {"Stay", "Right to Left", "Left to Right", "Bottom to Top",
                                         "Top to Bottom"};

QLabel *NewLabel(QWidget *parent, const QString &text, const char *name)
{
    return Named(new QLabel(text, parent), name);
}

QComboBox *NewListBox(QWidget *parent, const QStringList &items, const char *name)
{
    auto *box = Named(new QComboBox(parent), name);
    box->addItems(items);
    return box;
}

QSpinBox *NewUpDown(QWidget *parent, int minimum, int maximum, const char *name)
{
    auto *box = Named(new QSpinBox(parent), name);
    // Later values are clamped to this range: with 1 to 99, setting 120 gives 99 and setting 0
    // gives 1.
    box->setRange(minimum, maximum);
    box->setValue(minimum);
    return box;
}

QSlider *NewSpeedBar(QWidget *parent, const char *name)
{
    auto *bar = Named(new QSlider(Qt::Horizontal, parent), name);
    bar->setRange(1, 100);
    bar->setTickInterval(10);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setValue(1);
    return bar;
}

TOutlineRow NewOutlineRow(QWidget *parent, const char *checkName, const char *labelName, const char *colorName)
{
    TOutlineRow outline;
    outline.Check = Named(new QCheckBox("Show Outline of Text.", parent), checkName);
    outline.Color = Named(new core::TColorBox(parent), colorName);
    // The layout has no parent yet; it gets one when the dialog adds it to its own layout.
    outline.Row = new QHBoxLayout;
    outline.Row->addWidget(outline.Check);
    outline.Row->addWidget(NewLabel(parent, "Outline Color:", labelName));
    outline.Row->addWidget(outline.Color, 1);
    return outline;
}

void TOutlineRow::Load(const model::TPlayItem &item) const
{
    Check->setChecked(item.ShowOutline());
    Color->SetColor(item.OutlineColor());
}

void TOutlineRow::Save(model::TPlayItem &item) const
{
    item.SetShowOutline(Check->isChecked());
    // The colour is saved even with the outline switched off, so switching it on again later
    // brings back the same colour.
    item.SetOutlineColor(Color->Color());
}

void TOutlineRow::WriteDefaults(TDefaultParameterWriter &writer) const
{
    writer.Bool("ShowOutline", Check->isChecked());
    writer.Integer("OutlineColor", Color->Color());
}

void ClearRadios(std::initializer_list<QRadioButton *> buttons)
{
    for (QRadioButton *button : buttons) {
        // Qt does not let the checked button of an auto-exclusive group be unchecked by itself,
        // since one must stay checked. Lifting the exclusivity of that button first allows it;
        // restoring it afterwards makes the next click choose just one again.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

}  // namespace editors
