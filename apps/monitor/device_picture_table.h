// The monitor's picture of a terminal's device kind: the index into its image
// list (see monitor_pictures.h) for the "devicetype" and "platformtype" of the
// terminal list, texts compared exactly; -1 for a kind without a picture.
#pragma once

#include <QAnyStringView>
#include <QString>

namespace monitor {

int DeviceImageIndex(QAnyStringView deviceType, QAnyStringView platformType);

}  // namespace monitor
