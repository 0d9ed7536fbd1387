/*
 * Supplies the building blocks that give a new play item its first settings. Most functions here
 * return a Step, a closure that reads nothing when it is made; the defaults store and the
 * translator are consulted only when the step runs on an item. Some steps pass one value to a
 * setter of the item, others compose a whole text and hand it to SetInternalText. The row builders
 * list the settings for such a text, WriteRows turns them into ini entries, and Kind bundles the
 * finished steps.
 */
#include "workspace/new_items/new_play_item_steps.h"

#include "core/default_parameter_settings.h"
#include "core/internal_inifile.h"
#include "model/clock_settings.h"
#include "model/database_settings.h"
#include "model/play_item.h"
#include "model/weather_settings.h"
#include "platform/translator.h"

namespace workspace::newitem {

using model::TPlayItem;

namespace {

// The item's own type selects the group of defaults in the store, so one step can serve several
// kinds. The type must therefore be set before a step runs.
std::uint8_t Code(const TPlayItem &item) { return item.PlayItemType(); }

// Writes each row under its section and Key. A row without a valid fixed value is read from the
// store under StoreKey, which may differ from Key, with the field's default as the fallback; a
// valid fixed value is written without asking the store.
void WriteRows(core::TInternalInifile &ini, const std::vector<TSettingRow> &rows, std::uint8_t kind,
               const core::TDefaultParameterSettings &store)
{
    using model::TSettingType;
    for (const TSettingRow &row : rows) {
        const model::TSettingField &field = row.field;
        const QString key = QString::fromLatin1(field.Key);
        const bool stored = !row.fixed.isValid();
        const QString storeKey = QString::fromLatin1(field.StoreKey);
        switch (field.Type) {
        case TSettingType::Integer:
        // Colours are read as plain integers like Integer fields; only the way they are written
        // differs.
        case TSettingType::Colour: {
            const int value = stored ? store.ReadInteger(kind, storeKey, field.Default) : row.fixed.toInt();
            if (field.Type == TSettingType::Colour)
                ini.WriteColor(row.section, key, value);
            else
                ini.WriteInteger(row.section, key, value);
            break;
        }
        case TSettingType::Bool:
            ini.WriteBool(row.section, key,
                          stored ? store.ReadBool(kind, storeKey, field.Default != 0) : row.fixed.toBool());
            break;
        case TSettingType::Text:
            ini.WriteString(row.section, key,
                            stored ? store.ReadString(kind, storeKey, QString::fromUtf8(field.TextDefault))
                                   : row.fixed.toString());
            break;
        }
    }
}

const QString kDegree = QString(QChar(0x00B0));

// With CallingCode1 set, the text is the English Fahrenheit one and the translator is not asked;
// otherwise it is the Celsius text, which a translation may replace. In "%humidity%%" the last
// percent sign is the unit after the placeholder.
QString WeatherContent(const TNewItemContext &c)
{
    QString text =
        c.CallingCode1
            ? QStringLiteral("City: %city%/nCondition: %condition%/nTemperature: %temperature:fahrenheit%") + kDegree +
                  QStringLiteral("F/nHumidity: %humidity%%/nWind Direction: %wind_direction%/nWind Speed: %wind_speed%")
            : c.Translator.Lookup(
                  QStringLiteral("WeatherContent"),
                  QStringLiteral("City: %city%/nCondition: %condition%/nTemperature: %temperature%") + kDegree +
                      QStringLiteral(
                          "C/nHumidity: %humidity%%/nWind Direction: %wind_direction%/nWind Speed: %wind_speed%"));
    // Runs after the lookup, so translations can use the "/n" mark too. The five marks of the
    // built-in text give six lines, from City to Wind Speed.
    return text.replace(QLatin1String("/n"), QLatin1String("\r\n"));
}

}  // namespace

// The closure keeps the key pointer, not a copy of the text, so pass a string literal or something
// that lives as long as the step. The same holds for Byte, Bool, Text and Caption.
Step Int(const char *key, int defaultValue, void (TPlayItem::*set)(int))
{
    return [=](TPlayItem &item, const QString &, const TNewItemContext &c) {
        (item.*set)(c.Defaults.ReadInteger(Code(item), QString::fromLatin1(key), defaultValue));
    };
}

// The cast keeps the low eight bits: a stored 300 arrives as 44 and -1 as 255.
Step Byte(const char *key, int defaultValue, void (TPlayItem::*set)(std::uint8_t))
{
    return [=](TPlayItem &item, const QString &, const TNewItemContext &c) {
        (item.*set)(std::uint8_t(c.Defaults.ReadInteger(Code(item), QString::fromLatin1(key), defaultValue)));
    };
}

Step Bool(const char *key, bool defaultValue, void (TPlayItem::*set)(bool))
{
    return [=](TPlayItem &item, const QString &, const TNewItemContext &c) {
        (item.*set)(c.Defaults.ReadBool(Code(item), QString::fromLatin1(key), defaultValue));
    };
}

Step Text(const char *key, const char *defaultValue, void (TPlayItem::*set)(const QString &))
{
    return [=](TPlayItem &item, const QString &, const TNewItemContext &c) {
        (item.*set)(c.Defaults.ReadString(Code(item), QString::fromLatin1(key), QString::fromUtf8(defaultValue)));
    };
}

// Uses neither the store nor the translator. The text is read as Latin-1, so keep it to ASCII, or
// UTF-8 characters will come out garbled.
Step Caption(const char *caption)
{
    return [=](TPlayItem &item, const QString &, const TNewItemContext &) {
        item.SetCaption(QString::fromLatin1(caption));
    };
}

// The step owns its rows and starts from an empty ini on each run, so it can be applied to many
// items without values carrying over.
Step SettingsText(std::vector<TSettingRow> rows)
{
    return [rows = std::move(rows)](TPlayItem &item, const QString &, const TNewItemContext &c) {
        core::TInternalInifile ini;
        WriteRows(ini, rows, Code(item), c.Defaults);
        item.SetInternalText(ini.GetText());
    };
}

// Appends the five parts of a font at the end, so the place of the call decides where they stand
// among the rows.
void AddStored(std::vector<TSettingRow> &rows, const model::TFontSettings &font)
{
    for (TSettingRow row : {Stored(font.Name), Stored(font.Size), Stored(font.Bold), Stored(font.Italic),
                            Stored(font.Color)})
        rows.push_back(std::move(row));
}

// Gives 24 rows, or 26 with line backgrounds, where each background follows the colour of its
// line.
std::vector<TSettingRow> DatabaseRows(bool withLineBackgrounds)
{
    namespace ds = model::databasesettings;
    std::vector<TSettingRow> rows = {Stored(ds::kAlignType), Stored(ds::kRefreshType), Stored(ds::kRefreshDelay),
                                     Stored(ds::kShowCaption)};
    AddStored(rows, ds::kCaptionFont);
    rows.push_back(Stored(ds::kShowColumnCaption));
    AddStored(rows, ds::kColumnCaptionFont);
    AddStored(rows, ds::kItemFont);
    rows.push_back(Stored(ds::kOddLineColor));
    if (withLineBackgrounds)
        rows.push_back(Stored(ds::kOddLineBackground));
    rows.push_back(Stored(ds::kEvenLineColor));
    if (withLineBackgrounds)
        rows.push_back(Stored(ds::kEvenLineBackground));
    rows.push_back(Stored(ds::kShowGridLine));
    rows.push_back(Stored(ds::kGridLineColor));
    return rows;
}

// Gives 22 rows, or 24 with the outline pair. Only the colour of the text background is included.
std::vector<TSettingRow> ClockRows(bool withOutline)
{
    namespace cs = model::clocksettings;
    std::vector<TSettingRow> rows = {Stored(cs::kFormatText), Stored(cs::kFontName), Stored(cs::kFontSize),
                                     Stored(cs::kFontColor)};
    if (withOutline) {
        rows.push_back(Stored(cs::kShowOutline));
        rows.push_back(Stored(cs::kOutlineColor));
    }
    for (TSettingRow row : {Stored(cs::kTextBackground.Color), Stored(cs::kGraduationColor),
                            Stored(cs::kHourNeedleColor), Stored(cs::kMinuteNeedleColor), Stored(cs::kShowSecondNeedle),
                            Stored(cs::kSecondNeedleColor), Stored(cs::kText1Text)})
        rows.push_back(std::move(row));
    AddStored(rows, cs::kText1Font);
    rows.push_back(Stored(cs::kText2Text));
    AddStored(rows, cs::kText2Font);
    return rows;
}

// Does not go through SettingsText, because the content row depends on the context and can only be
// made when the step runs. City and region come from the store; the image switch and the content
// are fixed.
Step WeatherText()
{
    namespace ws = model::weathersettings;
    return [](TPlayItem &item, const QString &, const TNewItemContext &c) {
        core::TInternalInifile ini;
        WriteRows(ini,
                  {Stored(ws::kCity), Stored(ws::kRegion), Fixed(ws::kShowImage, true),
                   Fixed(ws::kContent, WeatherContent(c))},
                  Code(item), c.Defaults);
        item.SetInternalText(ini.GetText());
    };
}

// The internal text is the plain sentence itself, not ini text. The unit follows the same choice
// as in WeatherContent, but "/n" marks are not replaced here.
Step SensorText()
{
    return [](TPlayItem &item, const QString &, const TNewItemContext &c) {
        item.SetInternalText(
            c.CallingCode1
                ? QStringLiteral("Temperature: %temperature:fahrenheit%") + kDegree +
                      QStringLiteral("F, Humidity: %humidity%%, Brightness: %brightness%")
                : c.Translator.Lookup(QStringLiteral("SensorText"),
                                      QStringLiteral("Temperature: %temperature%") + kDegree +
                                          QStringLiteral("C, Humidity: %humidity%%, Brightness: %brightness%")));
    };
}

// The steps keep the order given, and the caller owns the result.
std::unique_ptr<TNewPlayItemKind> Kind(bool fileKind, std::vector<Step> steps)
{
    auto entry = std::make_unique<TNewPlayItemKind>();
    entry->FileKind = fileKind;
    entry->Steps = std::move(steps);
    return entry;
}

}  // namespace workspace::newitem
