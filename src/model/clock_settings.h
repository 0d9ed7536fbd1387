// The settings text of the clock (kind 25), read by its dialog, its player
// and the package writer and written by the dialog and the new-item tables.
// Section "TEXT" holds the text clock, "ANALOG" the dial; the dialog writes
// both whatever the style (the item's MoveSpeed), the others read the one of
// the style. The store keys are those "Save as Default Parameter" writes;
// "TextBackgroudMode" and "AnalogBackgroudMode" are spelt so in the stores
// written so far.
#pragma once

#include "model/setting_groups.h"
#include "model/settings_schema.h"

namespace model::clocksettings {

inline constexpr char kTextSection[] = "TEXT";
inline constexpr char kAnalogSection[] = "ANALOG";

inline constexpr TTextSetting kFormatText{kTextSection, "Text", "%day%/%month%/%year% %week% %hour%:%minute% %ap%",
                                          "TextFormatText"};
inline constexpr TTextSetting kFontName{kTextSection, "FontName", "Arial", "TextFontName"};
inline constexpr TIntegerSetting kFontSize{kTextSection, "FontSize", 28, "TextFontSize"};
inline constexpr TColourSetting kFontColor{kTextSection, "FontColor", RgbValue(255, 255, 255), "TextFontColor"};
inline constexpr TBoolSetting kShowOutline{kTextSection, "ShowOutline", true, "TextShowOutline"};
inline constexpr TColourSetting kOutlineColor{kTextSection, "OutlineColor", RgbValue(0, 255, 0), "TextOutlineColor"};
inline constexpr TBackgroundSettings kTextBackground{
    {kTextSection, "BackgroundMode", 0, "TextBackgroudMode"},
    {kTextSection, "BackgroundColor", RgbValue(0, 0, 0), "TextBackgroundColor"},
    {kTextSection, "BackgroundImage", "", "TextBackgroundImage"},
};

inline constexpr TColourSetting kGraduationColor{kAnalogSection, "GraduationColor", RgbValue(255, 255, 255),
                                                 "AnalogGraduationColor"};
inline constexpr TColourSetting kHourNeedleColor{kAnalogSection, "HourNeedleColor", RgbValue(150, 0, 0),
                                                 "AnalogHourNeedleColor"};
inline constexpr TColourSetting kMinuteNeedleColor{kAnalogSection, "MinuteNeedleColor", RgbValue(200, 0, 0),
                                                   "AnalogMinuteNeedleColor"};
inline constexpr TBoolSetting kShowSecondNeedle{kAnalogSection, "ShowSecondNeedle", false, "AnalogShowSecondNeedle"};
inline constexpr TColourSetting kSecondNeedleColor{kAnalogSection, "SecondNeedleColor", RgbValue(255, 0, 0),
                                                   "AnalogSecondNeedleColor"};
inline constexpr TTextSetting kText1Text{kAnalogSection, "Text1Text", "", "AnalogText1Text"};
inline constexpr TFontSettings kText1Font{
    {kAnalogSection, "Text1FontName", "Arial", "AnalogText1FontName"},
    {kAnalogSection, "Text1FontSize", 12, "AnalogText1FontSize"},
    {kAnalogSection, "Text1FontBold", false, "AnalogText1FontBold"},
    {kAnalogSection, "Text1FontItalic", false, "AnalogText1FontItalic"},
    {kAnalogSection, "Text1FontColor", RgbValue(255, 255, 255), "AnalogText1FontColor"},
};
inline constexpr TTextSetting kText2Text{kAnalogSection, "Text2Text", "", "AnalogText2Text"};
inline constexpr TFontSettings kText2Font{
    {kAnalogSection, "Text2FontName", "Arial", "AnalogText2FontName"},
    {kAnalogSection, "Text2FontSize", 12, "AnalogText2FontSize"},
    {kAnalogSection, "Text2FontBold", false, "AnalogText2FontBold"},
    {kAnalogSection, "Text2FontItalic", false, "AnalogText2FontItalic"},
    {kAnalogSection, "Text2FontColor", RgbValue(255, 255, 255), "AnalogText2FontColor"},
};
inline constexpr TBackgroundSettings kAnalogBackground{
    {kAnalogSection, "BackgroundMode", 0, "AnalogBackgroudMode"},
    {kAnalogSection, "BackgroundColor", RgbValue(0, 0, 0), "AnalogBackgroundColor"},
    {kAnalogSection, "BackgroundImage", "", "AnalogBackgroundImage"},
};

const TSettingsSchema &Schema();

}  // namespace model::clocksettings
