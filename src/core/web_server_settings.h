// Section "WebServerSettings": the management web-server account, shared with
// the monitor through the same settings file. Password is kept protected
// (TSecretProtector); in memory it is plain text. Requests append their path
// to Url as it stands, so Url carries no trailing "/".
#pragma once

#include "core/settings_object.h"

namespace core {

class TWebServerSettings : public TSettingsObject {
public:
    // The maker's management web server.
    static inline const QString DefaultUrl = QStringLiteral("http://manager.quorvantis.example");

    TWebServerSettings() : TSettingsObject(QStringLiteral("WebServerSettings"))
    {
        bindings_.Bind(QStringLiteral("Url"), &Url, DefaultUrl);
        bindings_.Bind(QStringLiteral("Username"), &Username, QString());
        bindings_.BindSecret(QStringLiteral("Password"), &Password);
        bindings_.Bind(QStringLiteral("EnableMediaServer"), &EnableMediaServer, false);
        bindings_.Bind(QStringLiteral("MediaServerURL"), &MediaServerURL, QString());
    }

    QString Url;
    QString Username;
    QString Password;
    bool EnableMediaServer;
    QString MediaServerURL;
};

}  // namespace core
