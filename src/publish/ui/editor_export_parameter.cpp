/*
 * Builds a new export parameter from the configuration as it is at the call; fields not assigned
 * here keep the defaults of TPackageExportParameter.
 */
#include "publish/ui/editor_export_parameter.h"

#include "core/config_manager.h"
#include "core/content_verification_settings.h"

namespace publish {

TPackageExportParameter EditorExportParameter(core::TConfigManager &config, TDeviceTypeFlags deviceTypes)
{
    TPackageExportParameter parameter;
    parameter.DeviceTypes = deviceTypes;
    parameter.TemporaryPath = config.TemporaryFilePath;
    parameter.VerificationCode = config.ContentVerificationSettings().VerificationCode;
    return parameter;
}

}  // namespace publish
