// The monitor's single-instance identity; the editor and the terminal
// configuration tool have identities of their own.
#pragma once

#include <QString>

namespace monitor {

inline const QString MonitorInstanceId = QStringLiteral("{7E2C41D9-0B6A-4F3E-9C5D-1A8F60B3E714}");

}  // namespace monitor
