// Section "UploadPackage": the content package last uploaded (PackageFileName) and the upload fields.
#pragma once

#include "core/upload_settings.h"

namespace core {

class TUploadPackageSettings : public TUploadSettings {
public:
    TUploadPackageSettings() : TUploadSettings(QStringLiteral("UploadPackage"))
    {
        bindings_.Bind(QStringLiteral("PackageFileName"), &PackageFileName, QString());
        BindUploadFields();
    }

    QString PackageFileName;
};

}  // namespace core
