// The settings text of the database view (kind 23), read by its dialog, its
// player and the package writer and written by the dialog and the new-item
// tables: the query and refresh in "General", the caption, column caption
// and item fonts and colours, the grid line, and the columns as a count in
// "FieldItem" with one numbered section per column ("FieldItem_0"...). The
// store keys are those "Save as Default Parameter" writes.
#pragma once

#include "model/setting_groups.h"
#include "model/settings_schema.h"

namespace model::databasesettings {

inline constexpr char kGeneralSection[] = "General";
inline constexpr char kCaptionSection[] = "Caption";
inline constexpr char kColumnCaptionSection[] = "ColumnCaption";
inline constexpr char kItemSection[] = "Item";
inline constexpr char kGridLineSection[] = "GridLine";
inline constexpr char kFieldItemSection[] = "FieldItem";
inline constexpr char kFieldItemSections[] = "FieldItem_%1";

inline constexpr TTextSetting kQuery{kGeneralSection, "Query", ""};
inline constexpr TIntegerSetting kDataExpiration{kGeneralSection, "DataExpiration", 5, "DataExpiration"};
inline constexpr TIntegerSetting kAlignType{kGeneralSection, "AlignType", 0, "AlignType"};
inline constexpr TIntegerSetting kRefreshType{kGeneralSection, "RefreshType", 0, "RefreshType"};
inline constexpr TIntegerSetting kRefreshDelay{kGeneralSection, "RefreshDelay", 5, "RefreshDelay"};

inline constexpr TBoolSetting kShowCaption{kCaptionSection, "Show", false, "CaptionShow"};
inline constexpr TFontSettings kCaptionFont{
    {kCaptionSection, "FontName", "Arial", "CaptionFontName"},
    {kCaptionSection, "FontSize", 12, "CaptionFontSize"},
    {kCaptionSection, "FontBold", false, "CaptionFontBold"},
    {kCaptionSection, "FontItalic", false, "CaptionFontItalic"},
    {kCaptionSection, "FontColor", RgbValue(255, 255, 255), "CaptionFontColor"},
};

inline constexpr TBoolSetting kShowColumnCaption{kColumnCaptionSection, "Show", true, "ColumnCaptionShow"};
inline constexpr TFontSettings kColumnCaptionFont{
    {kColumnCaptionSection, "FontName", "Arial", "ColumnCaptionFontName"},
    {kColumnCaptionSection, "FontSize", 12, "ColumnCaptionFontSize"},
    {kColumnCaptionSection, "FontBold", false, "ColumnCaptionFontBold"},
    {kColumnCaptionSection, "FontItalic", false, "ColumnCaptionFontItalic"},
    {kColumnCaptionSection, "FontColor", RgbValue(255, 255, 255), "ColumnCaptionFontColor"},
};

inline constexpr TFontSettings kItemFont{
    {kItemSection, "FontName", "Arial", "ItemFontName"},
    {kItemSection, "FontSize", 12, "ItemFontSize"},
    {kItemSection, "FontBold", false, "ItemFontBold"},
    {kItemSection, "FontItalic", false, "ItemFontItalic"},
    {kItemSection, "FontColor", RgbValue(255, 255, 255), "ItemFontColor"},
};
inline constexpr TColourSetting kOddLineColor{kItemSection, "OddLineColor", RgbValue(255, 0, 0), "ItemOddLineColor"};
inline constexpr TColourSetting kOddLineBackground{kItemSection, "OddLineBackground", RgbValue(0, 0, 0),
                                                   "ItemOddLineBackground"};
inline constexpr TColourSetting kEvenLineColor{kItemSection, "EvenLineColor", RgbValue(255, 255, 0),
                                               "ItemEvenLineColor"};
inline constexpr TColourSetting kEvenLineBackground{kItemSection, "EvenLineBackground", RgbValue(0, 0, 0),
                                                    "ItemEvenLineBackground"};

inline constexpr TBoolSetting kShowGridLine{kGridLineSection, "Show", true, "GridLineShow"};
inline constexpr TColourSetting kGridLineColor{kGridLineSection, "Color", RgbValue(128, 0, 0), "GridLineColor"};

inline constexpr TIntegerSetting kFieldCount{kFieldItemSection, "Count", 0};
inline constexpr TEntrySetting<TSettingType::Text> kFieldName{kFieldItemSections, "FieldName", ""};
inline constexpr TEntrySetting<TSettingType::Text> kFieldCaption{kFieldItemSections, "Caption", ""};
inline constexpr TEntrySetting<TSettingType::Text> kFieldWidth{kFieldItemSections, "Width", "30%"};
inline constexpr TEntrySetting<TSettingType::Bool> kFieldVisible{kFieldItemSections, "Visible", true};

// The section of column `index`, from 0.
QString FieldItemSection(int index);

const TSettingsSchema &Schema();

}  // namespace model::databasesettings
