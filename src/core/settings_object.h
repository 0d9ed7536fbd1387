// Base of the settings objects of the configuration manager: each reads and
// writes one section of the settings file through the bindings of its
// members. Not copyable: the bindings point at the object's own members.
#pragma once

#include "core/setting_bindings.h"

namespace core {

class TSettingsObject {
public:
    virtual ~TSettingsObject() = default;
    TSettingsObject(const TSettingsObject &) = delete;
    TSettingsObject &operator=(const TSettingsObject &) = delete;

    TSettingBindings &Bindings() { return bindings_; }

protected:
    explicit TSettingsObject(const QString &section) : bindings_(section) {}

    TSettingBindings bindings_;
};

}  // namespace core
