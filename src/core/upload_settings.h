// Base of the three upload sections (package, configure, upgrade): the last
// player address and FTP account of an upload dialog. FtpPassword is kept
// protected (TSecretProtector); in memory it is plain text.
#pragma once

#include "core/settings_object.h"

namespace core {

class TUploadSettings : public TSettingsObject {
public:
    QString PlayerIPAddress;
    QString FtpServer;
    int FtpPort;
    bool FtpPassive;
    QString FtpUserName;
    QString FtpPassword;

protected:
    using TSettingsObject::TSettingsObject;

    // Binds the upload keys; called by each section after its own file key.
    void BindUploadFields()
    {
        bindings_.Bind(QStringLiteral("PlayerIPAddress"), &PlayerIPAddress, QStringLiteral("127.0.0.1"));
        bindings_.Bind(QStringLiteral("FtpServer"), &FtpServer, QString());
        bindings_.Bind(QStringLiteral("FtpPort"), &FtpPort, 21);
        bindings_.Bind(QStringLiteral("FtpPassive"), &FtpPassive, false);
        bindings_.Bind(QStringLiteral("FtpUserName"), &FtpUserName, QString());
        bindings_.BindSecret(QStringLiteral("FtpPassword"), &FtpPassword);
    }
};

}  // namespace core
