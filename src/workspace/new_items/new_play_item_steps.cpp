#include "workspace/new_items/new_play_item_steps.h"

#include "core/default_parameter_settings.h"
#include "core/internal_inifile.h"
#include "model/play_item.h"
#include "platform/translator.h"

namespace workspace::newitem {

using model::TPlayItem;

namespace {

std::uint8_t Code(const TPlayItem &item) { return item.PlayItemType(); }

void WriteRows(core::TInternalInifile &ini, const std::vector<TSettingRow> &rows, std::uint8_t kind,
               const core::TDefaultParameterSettings &store)
{
    for (const TSettingRow &row : rows) {
        const QString &section = row.section;
        const QString &key = row.key;
        const QString &param = row.param;
        const bool stored = !param.isEmpty();
        switch (row.type) {
        case TValueType::Integer:
        case TValueType::Colour: {
            const int value = stored ? store.ReadInteger(kind, param, row.value.toInt()) : row.value.toInt();
            if (row.type == TValueType::Colour)
                ini.WriteColor(section, key, value);
            else
                ini.WriteInteger(section, key, value);
            break;
        }
        case TValueType::Boolean:
            ini.WriteBool(section, key, stored ? store.ReadBool(kind, param, row.value.toBool()) : row.value.toBool());
            break;
        case TValueType::String:
            ini.WriteString(section, key,
                            stored ? store.ReadString(kind, param, row.value.toString()) : row.value.toString());
            break;
        }
    }
}

const QString kDegree = QString(QChar(0x00B0));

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
    return text.replace(QLatin1String("/n"), QLatin1String("\r\n"));
}

}  // namespace

Step Int(const char *key, int defaultValue, void (TPlayItem::*set)(int))
{
    return [=](TPlayItem &item, const QString &, const TNewItemContext &c) {
        (item.*set)(c.Defaults.ReadInteger(Code(item), QString::fromLatin1(key), defaultValue));
    };
}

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

Step Caption(const char *caption)
{
    return [=](TPlayItem &item, const QString &, const TNewItemContext &) {
        item.SetCaption(QString::fromLatin1(caption));
    };
}

Step SettingsText(std::vector<TSettingRow> rows)
{
    return [rows = std::move(rows)](TPlayItem &item, const QString &, const TNewItemContext &c) {
        core::TInternalInifile ini;
        WriteRows(ini, rows, Code(item), c.Defaults);
        item.SetInternalText(ini.GetText());
    };
}

using V = TValueType;

Step WeatherText()
{
    return [](TPlayItem &item, const QString &, const TNewItemContext &c) {
        core::TInternalInifile ini;
        WriteRows(ini,
                  {{"Weather", "City", V::String, "City", QString()},
                   {"Weather", "Region", V::String, "Region", QString()},
                   {"Weather", "ShowImage", V::Boolean, "", true},
                   {"Weather", "Content", V::String, "", WeatherContent(c)}},
                  Code(item), c.Defaults);
        item.SetInternalText(ini.GetText());
    };
}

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

std::unique_ptr<TNewPlayItemKind> Kind(bool fileKind, std::vector<Step> steps)
{
    auto entry = std::make_unique<TNewPlayItemKind>();
    entry->FileKind = fileKind;
    entry->Steps = std::move(steps);
    return entry;
}

}  // namespace workspace::newitem
