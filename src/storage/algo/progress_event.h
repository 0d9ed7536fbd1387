// TOnProgressEvent: progress of the engine's compression and cipher modules,
// called with the module's owner as Sender (the file layer, or null) and a
// percentage from 0 to 100. An empty function means nobody listens.
#pragma once

#include <cstdint>
#include <functional>

namespace storage {

using TOnProgressEvent = std::function<void(void *Sender, std::int32_t Percent)>;

}  // namespace storage
