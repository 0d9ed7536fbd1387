// Small helpers of the publishing dialogs, which are built in code.
#pragma once

#include <QString>

namespace publish {

// Gives the control its object name (its key in the language files).
template <class Control>
Control *Named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace publish
