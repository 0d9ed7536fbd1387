/*
 * Moves a font's five values between a core::TFontChoice and the names held in a
 * model::TFontSettings. The same names serve an item's settings text, read and written through
 * model::ReadSetting and model::WriteSetting, and the default parameters, which are only written
 * here.
 */
#include "editors/controls/font_choice_keys.h"

#include "core/internal_inifile.h"
#include "editors/default_parameter_writer.h"

namespace editors {

core::TFontChoice ReadFontKeys(const core::TInternalInifile &settings, const model::TFontSettings &keys)
{
    // The braces fill TFontChoice by position, so this order must stay that of its fields: name,
    // size, bold, italic, colour.
    return {model::ReadSetting(settings, keys.Name), model::ReadSetting(settings, keys.Size),
            model::ReadSetting(settings, keys.Bold), model::ReadSetting(settings, keys.Italic),
            model::ReadSetting(settings, keys.Color)};
}

void WriteFontKeys(core::TInternalInifile &settings, const model::TFontSettings &keys, const core::TFontChoice &font)
{
    model::WriteSetting(settings, keys.Name, font.Name);
    model::WriteSetting(settings, keys.Size, font.Size);
    model::WriteSetting(settings, keys.Bold, font.Bold);
    model::WriteSetting(settings, keys.Italic, font.Italic);
    model::WriteSetting(settings, keys.Color, font.Color);
}

void WriteDefaultFontKeys(TDefaultParameterWriter &writer, const model::TFontSettings &keys,
                          const core::TFontChoice &font)
{
    writer.Put(keys.Name, font.Name);
    writer.Put(keys.Size, font.Size);
    writer.Put(keys.Bold, font.Bold);
    writer.Put(keys.Italic, font.Italic);
    writer.Put(keys.Color, font.Color);
}

}  // namespace editors
