/*
 * Builds the section names of numbered entries and passes integer entries through as text, without
 * converting them.
 */
#include "model/setting_field.h"

namespace model {

QString EntrySection(const char *pattern, int index)
{
    // "FieldItem_%1" with index 2 gives "FieldItem_2".
    return QString::fromLatin1(pattern).arg(index);
}

QString ReadSettingText(const core::TInternalInifile &ini, const TEntrySetting<TSettingType::Integer> &setting,
                        const QString &section)
{
    return ini.ReadString(section, setting.Key(), QString::number(setting.Default()));
}

void WriteSettingText(core::TInternalInifile &ini, const TEntrySetting<TSettingType::Integer> &setting,
                      const QString &section, const QString &text)
{
    // Nothing here checks that the text is a number.
    ini.WriteString(section, setting.Key(), text);
}

}  // namespace model
