#include "editors/controls/font_choice_keys.h"

#include "core/internal_inifile.h"
#include "editors/default_parameter_writer.h"

namespace editors {

namespace {

constexpr int kWhite = 0xFFFFFF;

}  // namespace

core::TFontChoice ReadFontKeys(const core::TInternalInifile &settings, const QString &section, const QString &prefix)
{
    return {settings.ReadString(section, prefix + "FontName", QStringLiteral("Arial")),
            settings.ReadInteger(section, prefix + "FontSize", 12),
            settings.ReadBool(section, prefix + "FontBold", false),
            settings.ReadBool(section, prefix + "FontItalic", false),
            settings.ReadColor(section, prefix + "FontColor", kWhite)};
}

void WriteFontKeys(core::TInternalInifile &settings, const QString &section, const QString &prefix,
                   const core::TFontChoice &font)
{
    settings.WriteString(section, prefix + "FontName", font.Name);
    settings.WriteInteger(section, prefix + "FontSize", font.Size);
    settings.WriteBool(section, prefix + "FontBold", font.Bold);
    settings.WriteBool(section, prefix + "FontItalic", font.Italic);
    settings.WriteColor(section, prefix + "FontColor", font.Color);
}

void WriteDefaultFontKeys(TDefaultParameterWriter &writer, const QByteArray &prefix, const core::TFontChoice &font)
{
    writer.String((prefix + "FontName").constData(), font.Name);
    writer.Integer((prefix + "FontSize").constData(), font.Size);
    writer.Bool((prefix + "FontBold").constData(), font.Bold);
    writer.Bool((prefix + "FontItalic").constData(), font.Italic);
    writer.Integer((prefix + "FontColor").constData(), font.Color);
}

}  // namespace editors
