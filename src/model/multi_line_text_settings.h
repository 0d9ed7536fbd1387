// The settings text of the multi-line text file (kind 21): the text kept in
// the project ("General"), and the text regions as a count in "Region" with
// one numbered section per region ("Region0"...) holding its rectangle.
// Read by its dialog, its player and the package writer; the store keeps
// none of them.
#pragma once

#include "model/settings_schema.h"

namespace model::multilinesettings {

inline constexpr char kGeneralSection[] = "General";
inline constexpr char kRegionSection[] = "Region";
inline constexpr char kRegionSections[] = "Region%1";

inline constexpr TTextSetting kText{kGeneralSection, "Text", ""};
inline constexpr TIntegerSetting kRegionCount{kRegionSection, "Count", 0};
inline constexpr TEntrySetting<TSettingType::Integer> kRegionLeft{kRegionSections, "Left", 0};
inline constexpr TEntrySetting<TSettingType::Integer> kRegionTop{kRegionSections, "Top", 0};
inline constexpr TEntrySetting<TSettingType::Integer> kRegionWidth{kRegionSections, "Width", 0};
inline constexpr TEntrySetting<TSettingType::Integer> kRegionHeight{kRegionSections, "Height", 0};
inline constexpr const TEntrySetting<TSettingType::Integer> *kRegionRectangle[] = {&kRegionLeft, &kRegionTop,
                                                                                   &kRegionWidth, &kRegionHeight};

// The section of region `index`, from 0.
QString RegionSection(int index);

const TSettingsSchema &Schema();

}  // namespace model::multilinesettings
