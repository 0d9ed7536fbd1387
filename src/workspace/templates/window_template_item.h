// One window of a window template: its rectangle in screen pixels (width
// Right - Left, height Bottom - Top) and its kind filter, where bit k allows
// play items of kind code k.
#pragma once

#include <cstdint>

namespace workspace {

struct TWindowTemplateItem {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t FilterType = 0;

    bool operator==(const TWindowTemplateItem &) const = default;
};

}  // namespace workspace
