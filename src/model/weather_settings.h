// The settings text of the weather display (kind 27), section "Weather":
// the place asked of the weather server, whether the condition's picture is
// shown, and the display text with the placeholders the player expands. Read
// by its dialog, its player and the package writer; the store keeps City and
// Region only.
#pragma once

#include "model/settings_schema.h"

namespace model::weathersettings {

inline constexpr char kSection[] = "Weather";

inline constexpr TTextSetting kCity{kSection, "City", "", "City"};
inline constexpr TTextSetting kRegion{kSection, "Region", "", "Region"};
inline constexpr TBoolSetting kShowImage{kSection, "ShowImage", true};
inline constexpr TTextSetting kContent{kSection, "Content", ""};

const TSettingsSchema &Schema();

}  // namespace model::weathersettings
