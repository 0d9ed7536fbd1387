// Section "ExportPackage": the last choices of the package export dialog.
// DeviceType lists the chosen terminal editions, each enclosed in "|"; test
// membership by searching for "|" + edition + "|".
#pragma once

#include "core/settings_object.h"

namespace core {

class TExportPackageSettings : public TSettingsObject {
public:
    static inline const QString DefaultDeviceType =
        QStringLiteral("|DORUNPLAYER_WIN32|DORUNPLAYER_LINUX|DORUNPLAYER_LINUX_ARM|DORUNPLAYER_ANDROID|");

    TExportPackageSettings() : TSettingsObject(QStringLiteral("ExportPackage"))
    {
        bindings_.Bind(QStringLiteral("OpenFolderAfterPackageExported"), &OpenFolderAfterPackageExported, true);
        bindings_.Bind(QStringLiteral("DeviceType"), &DeviceType, DefaultDeviceType);
    }

    bool OpenFolderAfterPackageExported;
    QString DeviceType;
};

}  // namespace core
