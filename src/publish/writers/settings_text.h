// The settings text of a play item (its InternalText, an INI text) read as
// script attributes: each reader gives one attribute whose value is the
// setting's value in the script's form (numbers in decimal, Booleans
// "true"/"false", colours "#RRGGBB"), or its default when the key is missing
// or unreadable.
#pragma once

#include <QString>

#include "core/internal_inifile.h"
#include "model/setting_field.h"
#include "publish/script_text.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

class TSettingsText {
public:
    explicit TSettingsText(const QString &Text);

    const core::TInternalInifile &Ini() const { return ini_; }

    template <model::TSettingType Type>
    TAttribute Attribute(const QString &Name, const model::TSetting<Type> &Setting) const
    {
        return Form(Name, Setting, model::ReadSetting(ini_, Setting));
    }
    template <model::TSettingType Type>
    TAttribute Attribute(const QString &Name, const model::TEntrySetting<Type> &Setting, const QString &Section) const
    {
        return Form(Name, Setting, model::ReadSetting(ini_, Setting, Section));
    }

    // How many numbered entries to visit for a stored count: the count, but
    // never below 0 nor above the number of lines of the text (a real list
    // has a section of at least one line per entry), so that a damaged
    // count cannot make the export loop for billions of entries.
    int EntriesToVisit(int Count) const;

private:
    template <model::TSettingType Type, bool Numbered>
    static TAttribute Form(const QString &Name, const model::TSetting<Type, Numbered> &,
                           const typename model::TSetting<Type, Numbered>::Value &Value)
    {
        if constexpr (Type == model::TSettingType::Bool)
            return {Name, TPlayItemAttributes::BoolValue(Value)};
        else if constexpr (Type == model::TSettingType::Colour)
            return {Name, TPlayItemAttributes::ColorValue(Value)};
        else
            return {Name, Value};
    }

    core::TInternalInifile ini_;
    int lineCount_;
};

}  // namespace publish
