/*
 * Recolours an edit field by copying its palette, changing Base and setting the copy back, so the
 * field's other colours stay.
 */
#include "core/ui/field_color.h"

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace core {

namespace {

void SetBase(QWidget *field, const QColor &color)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, color);
    field->setPalette(palette);
}

}  // namespace

void SetFieldColor(QWidget *field, bool window)
{
    // Read from the application, because the field's own Base may still be the error red.
    const QPalette standard = QApplication::palette(field);
    SetBase(field, standard.color(window ? QPalette::Base : QPalette::Button));
}

void SetFieldErrorColor(QWidget *field) { SetBase(field, FieldErrorColor); }

}  // namespace core
