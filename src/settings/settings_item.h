// Base of the items of the list kinds (a play period, a logo overlay...):
// its own fields, its own change event fired through the setter helper, and
// its keys in one numbered section of the document file.
#pragma once

#include <QString>

#include "settings/settings_change_source.h"

namespace platform {
class TMemIniFile;
}

namespace settings {

class TSettingsItem : public TSettingsChangeSource {
public:
    // Assign the fields directly (no setter), so that nothing fires.
    virtual void ReadFrom(const platform::TMemIniFile &Ini, const QString &Section) = 0;
    virtual void WriteTo(platform::TMemIniFile &Ini, const QString &Section) const = 0;

protected:
    TSettingsItem() = default;
};

}  // namespace settings
