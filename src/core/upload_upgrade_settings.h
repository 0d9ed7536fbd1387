// Section "UploadUpgrade": the upgrade package last uploaded (UpgradeFileName) and the upload fields.
#pragma once

#include "core/upload_settings.h"

namespace core {

class TUploadUpgradeSettings : public TUploadSettings {
public:
    TUploadUpgradeSettings() : TUploadSettings(QStringLiteral("UploadUpgrade"))
    {
        bindings_.Bind(QStringLiteral("UpgradeFileName"), &UpgradeFileName, QString());
        BindUploadFields();
    }

    QString UpgradeFileName;
};

}  // namespace core
