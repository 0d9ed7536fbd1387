// One value of a play item's settings text (the INI text in InternalText):
// its section, key, type, the value read when the key is missing and the key
// under which "Save as Default Parameter" keeps it in the default-parameter
// store. Every reader and writer of a settings text names its values by
// these constants, so a key is spelt once, in the kind's schema
// (clock_settings.h and its siblings).
//
// TSetting<Type> is a value in a section of its own; TEntrySetting<Type> is a
// value of numbered sections ("FieldItem_0", "FieldItem_1"...), whose Section
// is the pattern with "%1" for the number and which is read and written with
// the section of the entry. ReadSetting and WriteSetting go through the INI
// text's typed reads and writes: Booleans 1 and 0, integers in decimal,
// colours "#RRGGBB", texts escaped.
#pragma once

#include <QString>
#include <type_traits>

#include "core/internal_inifile.h"

namespace model {

enum class TSettingType { Bool, Integer, Colour, Text };

// A colour value from its bytes; red is the lowest byte.
constexpr int RgbValue(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

// The untyped description, for the code that walks a kind's fields.
struct TSettingField {
    const char *Section;
    const char *Key;
    TSettingType Type;
    // Bool (0 or 1), Integer and Colour.
    int Default;
    // Text, UTF-8.
    const char *TextDefault;
    // nullptr for a value the store does not keep.
    const char *StoreKey;
    // Section holds "%1" for the entry's number.
    bool Numbered;
};

template <TSettingType Type, bool Numbered = false>
struct TSetting {
    using Value = std::conditional_t<Type == TSettingType::Text, QString,
                                     std::conditional_t<Type == TSettingType::Bool, bool, int>>;
    using DefaultArg = std::conditional_t<Type == TSettingType::Text, const char *, Value>;

    constexpr TSetting(const char *section, const char *key, DefaultArg defaultValue,
                       const char *storeKey = nullptr)
        : Field{section, key, Type, 0, "", storeKey, Numbered}
    {
        if constexpr (Type == TSettingType::Text)
            Field.TextDefault = defaultValue;
        else
            Field.Default = int(defaultValue);
    }

    Value Default() const
    {
        if constexpr (Type == TSettingType::Text)
            return QString::fromUtf8(Field.TextDefault);
        else if constexpr (Type == TSettingType::Bool)
            return Field.Default != 0;
        else
            return Field.Default;
    }

    QString Key() const { return QString::fromLatin1(Field.Key); }

    TSettingField Field;
};

using TBoolSetting = TSetting<TSettingType::Bool>;
using TIntegerSetting = TSetting<TSettingType::Integer>;
using TColourSetting = TSetting<TSettingType::Colour>;
using TTextSetting = TSetting<TSettingType::Text>;
template <TSettingType Type>
using TEntrySetting = TSetting<Type, true>;

// The section of entry `index` of a pattern such as "FieldItem_%1".
QString EntrySection(const char *pattern, int index);

namespace detail {

template <TSettingType Type, bool Numbered>
typename TSetting<Type, Numbered>::Value ReadIn(const core::TInternalInifile &ini, const QString &section,
                                                const TSetting<Type, Numbered> &setting)
{
    if constexpr (Type == TSettingType::Bool)
        return ini.ReadBool(section, setting.Key(), setting.Default());
    else if constexpr (Type == TSettingType::Integer)
        return ini.ReadInteger(section, setting.Key(), setting.Default());
    else if constexpr (Type == TSettingType::Colour)
        return ini.ReadColor(section, setting.Key(), setting.Default());
    else
        return ini.ReadString(section, setting.Key(), setting.Default());
}

template <TSettingType Type, bool Numbered>
void WriteIn(core::TInternalInifile &ini, const QString &section, const TSetting<Type, Numbered> &setting,
             const typename TSetting<Type, Numbered>::Value &value)
{
    if constexpr (Type == TSettingType::Bool)
        ini.WriteBool(section, setting.Key(), value);
    else if constexpr (Type == TSettingType::Integer)
        ini.WriteInteger(section, setting.Key(), value);
    else if constexpr (Type == TSettingType::Colour)
        ini.WriteColor(section, setting.Key(), value);
    else
        ini.WriteString(section, setting.Key(), value);
}

}  // namespace detail

// The stored value, or the setting's default when the key is missing or its
// text is not of the setting's type.
template <TSettingType Type>
typename TSetting<Type>::Value ReadSetting(const core::TInternalInifile &ini, const TSetting<Type> &setting)
{
    return detail::ReadIn(ini, QString::fromLatin1(setting.Field.Section), setting);
}

template <TSettingType Type>
typename TSetting<Type, true>::Value ReadSetting(const core::TInternalInifile &ini, const TEntrySetting<Type> &setting,
                                                 const QString &section)
{
    return detail::ReadIn(ini, section, setting);
}

template <TSettingType Type>
void WriteSetting(core::TInternalInifile &ini, const TSetting<Type> &setting,
                  const typename TSetting<Type>::Value &value)
{
    detail::WriteIn(ini, QString::fromLatin1(setting.Field.Section), setting, value);
}

template <TSettingType Type>
void WriteSetting(core::TInternalInifile &ini, const TEntrySetting<Type> &setting, const QString &section,
                  const typename TSetting<Type, true>::Value &value)
{
    detail::WriteIn(ini, section, setting, value);
}

// An integer entry as the text an edit box holds: the stored text unchanged,
// the default in decimal when the key is missing.
QString ReadSettingText(const core::TInternalInifile &ini, const TEntrySetting<TSettingType::Integer> &setting,
                        const QString &section);
void WriteSettingText(core::TInternalInifile &ini, const TEntrySetting<TSettingType::Integer> &setting,
                      const QString &section, const QString &text);

}  // namespace model
