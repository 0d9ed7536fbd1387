// Small helpers of the workspace's forms, which are built in code.
#pragma once

#include <QObject>
#include <QString>

namespace workspace {

// Gives the control its object name (its key in the language files).
template <class Control>
Control *Named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace workspace
