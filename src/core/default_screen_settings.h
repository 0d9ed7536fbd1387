// Section "DefaultScreenSettings": the screen of the root region of new and
// default projects. ScreenOrientation is the region's orientation code (0
// normal, 1 turned +90 degrees, 2 turned -90 degrees).
#pragma once

#include "core/settings_object.h"

namespace core {

class TDefaultScreenSettings : public TSettingsObject {
public:
    TDefaultScreenSettings() : TSettingsObject(QStringLiteral("DefaultScreenSettings"))
    {
        bindings_.Bind(QStringLiteral("ScreenWidth"), &ScreenWidth, 1024);
        bindings_.Bind(QStringLiteral("ScreenHeight"), &ScreenHeight, 768);
        bindings_.Bind(QStringLiteral("ScreenOrientation"), &ScreenOrientation, 0);
    }

    int ScreenWidth;
    int ScreenHeight;
    int ScreenOrientation;
};

}  // namespace core
