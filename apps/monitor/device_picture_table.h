// The monitor's picture of a terminal's device kind: the index into its image
// list (see monitor_pictures.h) for the "devicetype" and "platformtype" of the
// terminal list, texts compared exactly; -1 for a kind without a picture.
#pragma once

#include <QString>

namespace monitor {

int DeviceImageIndex(const QString &deviceType, const QString &platformType);

}  // namespace monitor
