// Section "UploadConfigure": the setting package last uploaded (ConfigureFileName) and the upload fields.
#pragma once

#include "core/upload_settings.h"

namespace core {

class TUploadConfigureSettings : public TUploadSettings {
public:
    TUploadConfigureSettings() : TUploadSettings(QStringLiteral("UploadConfigure"))
    {
        bindings_.Bind(QStringLiteral("ConfigureFileName"), &ConfigureFileName, QString());
        BindUploadFields();
    }

    QString ConfigureFileName;
};

}  // namespace core
