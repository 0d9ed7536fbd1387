// A font (core::TFontChoice) as the database and clock items keep it: five keys
// <prefix>FontName, FontSize, FontBold, FontItalic and FontColor, in a
// section of the item's settings text or among a kind's default
// parameters. Missing keys read Arial, 12, neither bold nor italic, white.
#pragma once

#include <QByteArray>
#include <QString>

#include "core/ui/editor_choosers.h"

namespace core {
class TInternalInifile;
}

namespace editors {

class TDefaultParameterWriter;

core::TFontChoice ReadFontKeys(const core::TInternalInifile &settings, const QString &section, const QString &prefix);
void WriteFontKeys(core::TInternalInifile &settings, const QString &section, const QString &prefix,
                   const core::TFontChoice &font);
void WriteDefaultFontKeys(TDefaultParameterWriter &writer, const QByteArray &prefix, const core::TFontChoice &font);

}  // namespace editors
