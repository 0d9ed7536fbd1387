#include "core/ui/field_color.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace core {

void SetFieldColor(QWidget *field, bool window)
{
    QPalette palette = field->palette();
    const QPalette standard = QApplication::palette(field);
    palette.setColor(QPalette::Base, standard.color(window ? QPalette::Base : QPalette::Button));
    field->setPalette(palette);
}

}  // namespace core
