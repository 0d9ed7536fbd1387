// The inputs and tuner of a Linux capture device through V4L2 (input
// enumeration and selection, the first tuner's frequency).
#pragma once

#include <memory>

#include "platform/video_input_device.h"

namespace platform {

// The V4L2 device at Path ("/dev/video0"); null when it cannot be opened
// (no such node, no permission, a camera that is not a V4L2 device), which
// the capture preview treats as a device without inputs to route.
std::unique_ptr<TVideoInputDevice> OpenV4l2VideoInputDevice(const QString &Path);

}  // namespace platform
