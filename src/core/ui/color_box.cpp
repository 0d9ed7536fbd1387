/*
 * Fills a combo box whose item data carry the colours, so the current entry's data is the selected
 * colour. Entry 0 is the custom one and kColors[i] sits at entry i + 1; SetColor depends on that
 * offset. previous_ follows the last settled entry, whether set from code or by the user, so that
 * a cancelled choice can return to it.
 */
#include "core/ui/color_box.h"

#include <QPixmap>

#include "core/ui/editor_choosers.h"
#include "render/color_value.h"

namespace core {

namespace {

struct TNamedColor {
    const char *name;
    int value;
};

// The standard colours, then the extended ones.
const TNamedColor kColors[] = {
    {"Black", 0x000000},   {"Maroon", 0x000080},      {"Green", 0x008000},       {"Olive", 0x008080},
    {"Navy", 0x800000},    {"Purple", 0x800080},      {"Teal", 0x808000},        {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},  {"Red", 0x0000FF},         {"Lime", 0x00FF00},        {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},    {"Fuchsia", 0xFF00FF},     {"Aqua", 0xFFFF00},        {"White", 0xFFFFFF},
    {"Money Green", 0xC0DCC0}, {"Sky Blue", 0xF0CAA6}, {"Cream", 0xF0FBFF},      {"Medium Gray", 0xA4A0A0},
};

QIcon Swatch(int value)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(render::ColorFromValue(value));
    return QIcon(pixmap);
}

}  // namespace

TColorBox::TColorBox(QWidget *parent) : QComboBox(parent)
{
    addItem(Swatch(0), "Custom...", 0);
    for (const TNamedColor &color : kColors)
        addItem(Swatch(color.value), QString::fromLatin1(color.name), color.value);
    setCurrentIndex(1);
    previous_ = 1;
    // activated fires only on a user's choice, not on setCurrentIndex, so SetColor can select
    // entry 0 without opening the colour chooser.
    connect(this, &QComboBox::activated, this, &TColorBox::Activated);
}

const QList<int> &TColorBox::ListedColors()
{
    static const QList<int> colors = [] {
        QList<int> list;
        for (const TNamedColor &color : kColors)
            list << color.value;
        return list;
    }();
    return colors;
}

void TColorBox::SetColor(int color)
{
    // indexOf gives -1 for an unlisted colour. Red, 0x0000FF, is found at 9 and therefore selects
    // entry 10.
    const int listed = ListedColors().indexOf(color);
    if (listed >= 0) {
        setCurrentIndex(listed + 1);
    } else {
        SetCustomColor(color);
        setCurrentIndex(0);
    }
    previous_ = currentIndex();
}

int TColorBox::Color() const { return currentData().toInt(); }

void TColorBox::SetCustomColor(int color)
{
    setItemData(0, color);
    setItemIcon(0, Swatch(color));
}

void TColorBox::Activated(int index)
{
    if (index == 0) {
        // The box already shows "Custom..." when this runs, so the starting colour comes from the
        // entry that was selected before, not from Color().
        int color = itemData(previous_).toInt();
        if (!Choosers().ChooseColor(this, color)) {
            setCurrentIndex(previous_);
            return;
        }
        SetCustomColor(color);
    }
    previous_ = index;
}

}  // namespace core
