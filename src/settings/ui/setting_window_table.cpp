/*
 * Keeps one window-making function per setting kind in an array indexed by the kind's number,
 * which must be below kSettingKindCount. An empty function counts as no entry: Lookup turns it
 * into null, and Find turns that null into an exception.
 */
#include "settings/ui/setting_window_table.h"

#include <stdexcept>

namespace settings::ui {

void TSettingWindowTable::Add(TSettingKind Kind, TCreateWindow Create)
{
    entries_[static_cast<std::size_t>(Kind)] = std::move(Create);
}

const TSettingWindowTable::TCreateWindow *TSettingWindowTable::Lookup(TSettingKind Kind) const
{
    const TCreateWindow &entry = entries_[static_cast<std::size_t>(Kind)];
    return entry ? &entry : nullptr;
}

const TSettingWindowTable::TCreateWindow &TSettingWindowTable::Find(TSettingKind Kind) const
{
    const TCreateWindow *entry = Lookup(Kind);
    if (!entry)
        throw std::logic_error("the setting kind has no window");
    return *entry;
}

}  // namespace settings::ui
