// The effective screen settings of a region, handed by value to the window
// editor, the previews and the package writer.
#pragma once

#include <cstdint>

namespace model {

struct TRegionScreenProperty {
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // 0 normal, 1 turned +90 degrees, 2 turned -90 degrees.
    std::uint8_t ScreenOrientation = 0;
    bool TextAntialiasing = true;

    bool operator==(const TRegionScreenProperty &) const = default;
};

}  // namespace model
