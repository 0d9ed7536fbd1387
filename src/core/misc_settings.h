// Section "MiscSettings": the weather server whose address new weather items
// take (requests append "/request.php?...").
#pragma once

#include "core/settings_object.h"

namespace core {

class TMiscSettings : public TSettingsObject {
public:
    // The maker's weather server.
    static inline const QString DefaultWeatherServer = QStringLiteral("http://weather.quorvantis.example");

    TMiscSettings() : TSettingsObject(QStringLiteral("MiscSettings"))
    {
        bindings_.Bind(QStringLiteral("WeatherServer"), &WeatherServer, DefaultWeatherServer);
    }

    QString WeatherServer;
};

}  // namespace core
