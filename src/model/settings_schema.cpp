/*
 * Maps a play item's kind code to the schema of its settings text. The table is built on the first
 * lookup and then shared by later calls; a new kind needs its entry in BuildSchemas to be found.
 */
#include "model/settings_schema.h"

#include "model/clock_settings.h"
#include "model/database_settings.h"
#include "model/kind_table.h"
#include "model/multi_line_text_settings.h"
#include "model/weather_settings.h"

namespace model {

namespace {

// Only addresses are stored, so the schema objects must outlive the table.
TKindTable<const TSettingsSchema *> BuildSchemas()
{
    TKindTable<const TSettingsSchema *> schemas;
    schemas.Add(TPlayItemType::MultiLineTextFile, &multilinesettings::Schema());
    schemas.Add(TPlayItemType::Database, &databasesettings::Schema());
    schemas.Add(TPlayItemType::Clock, &clocksettings::Schema());
    schemas.Add(TPlayItemType::Weather, &weathersettings::Schema());
    return schemas;
}

}  // namespace

TSettingsSchema &TSettingsSchema::Add(const TFontSettings &font)
{
    return Add(font.Name).Add(font.Size).Add(font.Bold).Add(font.Italic).Add(font.Color);
}

TSettingsSchema &TSettingsSchema::Add(const TBackgroundSettings &background)
{
    return Add(background.Mode).Add(background.Color).Add(background.Image);
}

const TSettingsSchema *FindSettingsSchema(std::uint8_t code)
{
    static const TKindTable<const TSettingsSchema *> schemas = BuildSchemas();
    // Lookup answers with a pointer to the stored pointer, or null for a kind without an entry,
    // hence the second dereference.
    const TSettingsSchema *const *schema = schemas.Lookup(code);
    return schema ? *schema : nullptr;
}

}  // namespace model
