/*
 * Looks switches up by scanning the parameters from the front, so the first match wins.
 */
#include "command_line.h"

namespace console {

bool TCommandLine::HasSwitch(const QString &Name) const
{
    for (const QString &parameter : parameters_) {
        if (parameter.compare(Name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool TCommandLine::GetSwitchValue(const QString &Name, QString &Value) const
{
    // Ends one short of the last parameter so that i + 1 stays in range.
    for (int i = 0; i + 1 < Count(); ++i) {
        if (parameters_[i].compare(Name, Qt::CaseInsensitive) == 0) {
            Value = parameters_[i + 1];
            return true;
        }
    }
    return false;
}

}  // namespace console
