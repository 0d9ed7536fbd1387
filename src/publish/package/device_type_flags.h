// The kinds of target device of a content package, as a byte of flags: the
// export dialog makes them from its edition setting, the terminal selection
// from the ticked terminals, and the package writer reads them (a video file
// is also re-encoded when the XiXun controller is among them).
#pragma once

#include <cstdint>

namespace publish {

using TDeviceTypeFlags = std::uint8_t;

// The player editions.
inline constexpr TDeviceTypeFlags dtPlayer = 1;
// The XiXun controller.
inline constexpr TDeviceTypeFlags dtXiXun = 2;

}  // namespace publish
