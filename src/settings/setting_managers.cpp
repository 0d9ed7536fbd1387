/*
 * Defines the process-wide table and hands out its slots in strictly rising kind order.
 */
#include "settings/setting_managers.h"

namespace settings {

TSettingManagers SettingManagers;

TCustomSettingManager *&TSettingManagers::Slot(TSettingKind Kind)
{
    const std::size_t index = Index(Kind);
    if (index < next_)
        throw std::logic_error("setting managers are created once each, in the order of the kind table");
    // After index 3 is handed out next_ is 4, so 0 to 3 are refused from then on.
    next_ = index + 1;
    return slots_[index];
}

}  // namespace settings
