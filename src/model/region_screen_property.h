// The effective screen settings of a region, handed by value to the window
// editor, the previews and the package writer, and how an item below a region
// asks for them.
#pragma once

#include <cstdint>

namespace model {

class TRegionItem;

struct TRegionScreenProperty {
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // 0 normal, 1 turned +90 degrees, 2 turned -90 degrees.
    std::uint8_t ScreenOrientation = 0;
    bool TextAntialiasing = true;

    bool operator==(const TRegionScreenProperty &) const = default;
};

// The effective screen of an item through its parent (a content, schedule or
// program): the parent's answer, or default settings and null for an item
// outside a region's tree.
template <class Parent>
TRegionItem *ParentScreenProperty(const Parent *parent, TRegionScreenProperty &prop)
{
    if (!parent) {
        prop = TRegionScreenProperty{};
        return nullptr;
    }
    return parent->GetScreenProperty(prop);
}

}  // namespace model
