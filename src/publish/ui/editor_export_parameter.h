// The export parameter the editor's dialogs start from: the player editions
// given, the temporary folder (setting TemporaryFilePath) and the
// verification code of the content verification settings; no download
// window.
#pragma once

#include "publish/package/package_export_parameter.h"

namespace core {
class TConfigManager;
}

namespace publish {

TPackageExportParameter EditorExportParameter(core::TConfigManager &config, TDeviceTypeFlags deviceTypes);

}  // namespace publish
