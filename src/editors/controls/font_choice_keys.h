// A font (core::TFontChoice) as the database and clock items keep it: the
// five values of a model::TFontSettings (name, size, bold, italic, colour),
// in the item's settings text or among the kind's default parameters under
// their store keys. Missing keys read the group's defaults.
#pragma once

#include "core/ui/editor_choosers.h"
#include "model/setting_groups.h"

namespace core {
class TInternalInifile;
}

namespace editors {

class TDefaultParameterWriter;

core::TFontChoice ReadFontKeys(const core::TInternalInifile &settings, const model::TFontSettings &keys);
void WriteFontKeys(core::TInternalInifile &settings, const model::TFontSettings &keys, const core::TFontChoice &font);
void WriteDefaultFontKeys(TDefaultParameterWriter &writer, const model::TFontSettings &keys,
                          const core::TFontChoice &font);

}  // namespace editors
