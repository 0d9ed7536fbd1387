// The fields of a kind's settings text, found by kind code. The kinds that
// keep an INI text in InternalText (the multi-line text file, the database
// view, the clock and the weather display) each have one; FindSettingsSchema
// answers null for the others.
#pragma once

#include <cstdint>
#include <vector>

#include "model/setting_field.h"
#include "model/setting_groups.h"

namespace model {

struct TSettingsSchema {
    template <TSettingType Type, bool Numbered>
    TSettingsSchema &Add(const TSetting<Type, Numbered> &setting)
    {
        Fields.push_back(setting.Field);
        return *this;
    }
    TSettingsSchema &Add(const TFontSettings &font);
    TSettingsSchema &Add(const TBackgroundSettings &background);

    std::vector<TSettingField> Fields;
};

const TSettingsSchema *FindSettingsSchema(std::uint8_t code);

}  // namespace model
