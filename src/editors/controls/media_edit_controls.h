// Controls that the media and file kinds' dialogs build alike: labels, drop-
// down lists, up-down number fields, speed track bars, the text outline row,
// and the lists of entries several kinds offer. Each control carries its
// object name, which is its key in the language files. Also clearing a pair
// of radio buttons.
#pragma once

#include <QStringList>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace core {
class TColorBox;
}

namespace model {
class TPlayItem;
}

namespace editors {

class TDefaultParameterWriter;

// AspectRatio 0 and 1.
extern const QStringList kAspectRatioItems;
// MoveDirection 0 to 4.
extern const QStringList kMoveDirectionItems;

QLabel *NewLabel(QWidget *parent, const QString &text, const char *name);
// A drop-down list that takes only its entries.
QComboBox *NewListBox(QWidget *parent, const QStringList &items, const char *name);
// An edit with an up-down, starting at its minimum.
QSpinBox *NewUpDown(QWidget *parent, int minimum, int maximum, const char *name);
// A horizontal track bar from 1 to 100 with a tick every 10, starting at 1.
QSlider *NewSpeedBar(QWidget *parent, const char *name);

// The text kinds' outline: the switch "Show Outline of Text." (ShowOutline)
// and the colour box (OutlineColor), with the label "Outline Color:"
// between them in one row for the dialog to place. Load, Save and
// WriteDefaults move the item's two values ("ShowOutline", "OutlineColor").
struct TOutlineRow {
    QCheckBox *Check;
    core::TColorBox *Color;
    QHBoxLayout *Row;

    void Load(const model::TPlayItem &item) const;
    void Save(model::TPlayItem &item) const;
    void WriteDefaults(TDefaultParameterWriter &writer) const;
};
TOutlineRow NewOutlineRow(QWidget *parent, const char *checkName, const char *labelName, const char *colorName);

// Neither button ticked.
void ClearRadios(std::initializer_list<QRadioButton *> buttons);

}  // namespace editors
