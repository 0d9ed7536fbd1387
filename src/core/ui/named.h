// Named: gives a control built in code its object name (its key in the
// language files and the name tests find it by) and hands it back, so a
// control is made, named and placed in one expression.
#pragma once

#include <QObject>
#include <QString>

namespace core {

template <class Control>
Control *Named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace core
