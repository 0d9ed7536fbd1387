// An edit field's background: the window colour, or the button face as the
// read-only and disabled look of the forms, or light red for a text that is
// no value. The styles paint a field from the palette's Base colour, so that
// is what changes, in every colour group.
#pragma once

#include <QColor>

class QWidget;

namespace core {

void SetFieldColor(QWidget *field, bool window);
void SetFieldErrorColor(QWidget *field);

// The light red of a text that is no value.
inline const QColor FieldErrorColor = QColor(255, 163, 177);

}  // namespace core
