/*
 * Turns INI values into named attributes: each method reads one key, with the caller's default for
 * a missing one, and the value's text form is made here or by the matching TAttribute constructor.
 */
#include "publish/settings_text.h"

#include "publish/play_item_attributes.h"

namespace publish {

TAttribute TSettingsText::Text(const QString &Name, const QString &Section, const QString &Key,
                               const QString &Default) const
{
    return {Name, ini_.ReadString(Section, Key, Default)};
}

TAttribute TSettingsText::Integer(const QString &Name, const QString &Section, const QString &Key, int Default) const
{
    return {Name, ini_.ReadInteger(Section, Key, Default)};
}

TAttribute TSettingsText::Bool(const QString &Name, const QString &Section, const QString &Key, bool Default) const
{
    // TAttribute deletes its bool constructor, so the value has to become text before the
    // attribute is built.
    return {Name, TPlayItemAttributes::BoolValue(ini_.ReadBool(Section, Key, Default))};
}

TAttribute TSettingsText::Color(const QString &Name, const QString &Section, const QString &Key, int Default) const
{
    return {Name, TPlayItemAttributes::ColorValue(ini_.ReadColor(Section, Key, Default))};
}

}  // namespace publish
