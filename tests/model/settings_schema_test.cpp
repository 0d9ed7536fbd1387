// The schemas of the settings texts: one for each kind that keeps an INI text,
// keys and store keys distinct within a kind, and the typed reads and writes
// over the INI text.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/internal_inifile.h"
#include "model/clock_settings.h"
#include "model/database_settings.h"
#include "model/multi_line_text_settings.h"
#include "model/play_item_type.h"
#include "model/settings_schema.h"
#include "model/weather_settings.h"
#include "qt_print.h"

using namespace model;

namespace {

// The expected answer for the schema lookup. A kind that gains or loses a settings text has to be
// changed here as well.
const std::set<TPlayItemType> kKindsWithSettingsText = {TPlayItemType::MultiLineTextFile, TPlayItemType::Database,
                                                        TPlayItemType::Clock, TPlayItemType::Weather};

}  // namespace

TEST(SettingsSchema, EveryKindWithASettingsTextHasItsSchema)
{
    for (const TPlayItemType kind : kPlayItemTypes) {
        const TSettingsSchema *schema = FindSettingsSchema(PlayItemTypeCode(kind));
        // Checks both directions: a listed kind without a schema fails, and so does a schema for a
        // kind that is not listed.
        EXPECT_EQ(schema != nullptr, kKindsWithSettingsText.count(kind) == 1) << int(kind);
        if (schema) {
            EXPECT_FALSE(schema->Fields.empty()) << int(kind);
        }
    }
    EXPECT_EQ(FindSettingsSchema(0), nullptr);
}

TEST(SettingsSchema, EachSchemasKeysAndStoreKeysAreUnique)
{
    for (const TPlayItemType kind : kPlayItemTypes) {
        const TSettingsSchema *schema = FindSettingsSchema(PlayItemTypeCode(kind));
        if (!schema)
            continue;
        // Sections and keys compare without letter case in the INI text and in the store.
        std::set<std::pair<QString, QString>> keys;
        // Both sets are made anew for each kind, so two kinds may use the same key.
        std::set<QString> storeKeys;
        for (const TSettingField &field : schema->Fields) {
            const QString section = QString::fromLatin1(field.Section);
            const QString key = QString::fromLatin1(field.Key);
            EXPECT_FALSE(section.isEmpty() || key.isEmpty()) << int(kind);
            // A numbered field has %1 in its section name, the place for the item's number, and
            // any other field must not have it.
            EXPECT_EQ(field.Numbered, section.contains("%1")) << field.Section;
            // The insert reports false for a pair already present. Section and key are compared
            // together, so one key may appear in two sections.
            EXPECT_TRUE(keys.insert({section.toLower(), key.toLower()}).second) << int(kind) << " " << field.Section << " " << field.Key;
            // The store key may be null, and such a field takes no part in this check.
            if (field.StoreKey) {
                EXPECT_TRUE(storeKeys.insert(QString::fromLatin1(field.StoreKey).toLower()).second)
                    << int(kind) << " " << field.StoreKey;
            }
        }
    }
}

TEST(SettingsSchema, MissingOrUnreadableKeysReadTheDefault)
{
    core::TInternalInifile ini;
    // Holds three values their types cannot read: a color name, 2 for a boolean and a word for a
    // number. The other keys read below are absent.
    ini.SetText("[ANALOG]\r\nHourNeedleColor = red\r\nShowSecondNeedle = 2\r\n[Region]\r\nCount = two\r\n");
    EXPECT_EQ(ReadSetting(ini, clocksettings::kHourNeedleColor), 150);
    EXPECT_EQ(ReadSetting(ini, clocksettings::kMinuteNeedleColor), 200);
    EXPECT_FALSE(ReadSetting(ini, clocksettings::kShowSecondNeedle));
    EXPECT_TRUE(ReadSetting(ini, clocksettings::kShowOutline));
    EXPECT_EQ(ReadSetting(ini, clocksettings::kFormatText), "%day%/%month%/%year% %week% %hour%:%minute% %ap%");
    EXPECT_EQ(ReadSetting(ini, multilinesettings::kRegionCount), 0);
    // A numbered field needs its section passed in, because the schema holds only the pattern.
    EXPECT_EQ(ReadSetting(ini, databasesettings::kFieldWidth, databasesettings::FieldItemSection(0)), "30%");
    EXPECT_TRUE(ReadSetting(ini, databasesettings::kFieldVisible, databasesettings::FieldItemSection(0)));
    // The text form returns the default as a string, here "0" for a numeric field.
    EXPECT_EQ(ReadSettingText(ini, multilinesettings::kRegionLeft, multilinesettings::RegionSection(0)), "0");
}

TEST(SettingsSchema, WritesEachTypeInItsFormAndReadsItBack)
{
    core::TInternalInifile ini;
    // The value is 150 with red in the lowest byte. The text puts red first in hexadecimal, and
    // 150 is 96 there, which gives #960000.
    WriteSetting(ini, clocksettings::kHourNeedleColor, RgbValue(150, 0, 0));
    WriteSetting(ini, clocksettings::kShowSecondNeedle, true);
    WriteSetting(ini, clocksettings::kText1Font.Size, 20);
    // A slash is doubled and a line break becomes /n, so the value stays on one line and a real
    // slash cannot be taken for the start of an escape.
    WriteSetting(ini, clocksettings::kText1Text, "a/b\r\nc");
    WriteSetting(ini, databasesettings::kFieldWidth, databasesettings::FieldItemSection(2), "40%");
    // The text form writes the string as given, even if the field's type cannot read it.
    WriteSettingText(ini, multilinesettings::kRegionTop, multilinesettings::RegionSection(1), "12x");
    const QString text = ini.GetText();
    EXPECT_EQ(text, "[ANALOG]\r\nHourNeedleColor = #960000\r\nShowSecondNeedle = 1\r\nText1FontSize = 20\r\n"
                    "Text1Text = a//b/nc\r\n[FieldItem_2]\r\nWidth = 40%\r\n[Region1]\r\nTop = 12x\r\n");
    // A second object parses the text, so the values below come from what was written and not from
    // the first object's state.
    core::TInternalInifile back;
    back.SetText(text);
    EXPECT_EQ(ReadSetting(back, clocksettings::kHourNeedleColor), 150);
    EXPECT_TRUE(ReadSetting(back, clocksettings::kShowSecondNeedle));
    EXPECT_EQ(ReadSetting(back, clocksettings::kText1Font.Size), 20);
    EXPECT_EQ(ReadSetting(back, clocksettings::kText1Text), "a/b\r\nc");
    EXPECT_EQ(ReadSetting(back, databasesettings::kFieldWidth, databasesettings::FieldItemSection(2)), "40%");
    EXPECT_EQ(ReadSettingText(back, multilinesettings::kRegionTop, multilinesettings::RegionSection(1)), "12x");
    // The same key through the typed read: "12x" is not a number, so the default 0 comes back,
    // while the text read above keeps it.
    EXPECT_EQ(ReadSetting(back, multilinesettings::kRegionTop, multilinesettings::RegionSection(1)), 0);
}
