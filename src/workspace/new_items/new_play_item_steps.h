// The steps of the tables of new play items (TNewPlayItems): each sets one
// part of a new item, most of them one field from the default-parameter
// store under the item's kind code, with the built-in value when the store
// lacks the key. The play list's creators and the related-play dialog's
// build their tables from these.
#pragma once

#include "model/setting_groups.h"
#include "workspace/new_items/new_play_items.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

namespace workspace::newitem {

using Step = TNewPlayItemKind::Step;

// key (default) into a field, by the field's type.
Step Int(const char *key, int defaultValue, void (model::TPlayItem::*set)(int));
Step Byte(const char *key, int defaultValue, void (model::TPlayItem::*set)(std::uint8_t));
Step Bool(const char *key, bool defaultValue, void (model::TPlayItem::*set)(bool));
Step Text(const char *key, const char *defaultValue, void (model::TPlayItem::*set)(const QString &));
// A fixed caption.
Step Caption(const char *caption);

// The rows of a settings text (TInternalInifile in InternalText): each a
// field of the kind's schema, either read from the store under the field's
// store key (the field's default when the store lacks it) or fixed.
struct TSettingRow {
    model::TSettingField field;
    QString section;
    // Invalid for a row read from the store.
    QVariant fixed;
};

template <model::TSettingType Type>
TSettingRow Stored(const model::TSetting<Type> &setting)
{
    Q_ASSERT(setting.Field.StoreKey);
    return {setting.Field, QString::fromLatin1(setting.Field.Section), QVariant()};
}

template <model::TSettingType Type>
TSettingRow Fixed(const model::TSetting<Type> &setting, const typename model::TSetting<Type>::Value &value)
{
    return {setting.Field, QString::fromLatin1(setting.Field.Section), QVariant(value)};
}

template <model::TSettingType Type>
TSettingRow Fixed(const model::TEntrySetting<Type> &setting, const QString &section,
                  const typename model::TSetting<Type, true>::Value &value)
{
    return {setting.Field, section, QVariant(value)};
}

// The stored rows of a font's five values.
void AddStored(std::vector<TSettingRow> &rows, const model::TFontSettings &font);

// The stored rows of a new database view's and a new clock's settings
// texts. A related item's texts hold fewer: without the database view's
// line backgrounds and the clock's outline, which then read their defaults.
// The clock's text background mode and picture and its dial's background
// stay out of both; missing, they read colour mode, black and no picture.
std::vector<TSettingRow> DatabaseRows(bool withLineBackgrounds);
std::vector<TSettingRow> ClockRows(bool withOutline);

// InternalText := the settings text of the rows, in order.
Step SettingsText(std::vector<TSettingRow> rows);

// The weather item's settings text (section "Weather": City and Region from
// the store, ShowImage, and the display text of key "WeatherContent") and the
// sensor item's display text (key "SensorText"), with the placeholders the
// players expand; Fahrenheit and untranslated where the calling code is 1.
Step WeatherText();
Step SensorText();

std::unique_ptr<TNewPlayItemKind> Kind(bool fileKind, std::vector<Step> steps);

}  // namespace workspace::newitem
