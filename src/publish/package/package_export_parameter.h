// What the caller of the content-package writer fills in before an export;
// the controller keeps its own copy. The download fields are not checked:
// they reach download.xml as given.
#pragma once

#include <QString>

#include "publish/package/device_type_flags.h"

namespace publish {

struct TPackageExportParameter {
    TDeviceTypeFlags DeviceTypes = 0;
    // The folder under which the controller builds its members (the setting
    // TemporaryFilePath; the console builder uses "temporary" in the data
    // folder). Each controller works in a fresh folder of its own below it.
    QString TemporaryPath;
    // Written unchanged into verification.xml.
    QString VerificationCode;
    // "DATE" or "ANYDATE".
    QString DownloadDateType;
    // "yyyy-mm-dd".
    QString DownloadBeginDate;
    QString DownloadEndDate;
    // "TIME" or "ANYTIME".
    QString DownloadTimeType;
    // "hh:mm".
    QString DownloadBeginTime;
    QString DownloadEndTime;
};

}  // namespace publish
