/*
 * Trims a font name and looks it up in a small table, returning the substitute on a match and the
 * trimmed name otherwise, so " arial " gives "Liberation Sans" and an empty name stays empty.
 */
#include "render/rich_text_font_family.h"

namespace render {

namespace {

struct FontSubstitute {
    const char *family;
    const char *installed;
};

constexpr FontSubstitute kFontSubstitutes[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

}  // namespace

QString ResolveFontFamily(const QString &family)
{
    const QString trimmed = family.trimmed();
    for (const FontSubstitute &substitute : kFontSubstitutes) {
        if (trimmed.compare(QLatin1String(substitute.family), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(substitute.installed);
    }
    return trimmed;
}

}  // namespace render
