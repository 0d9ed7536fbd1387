// The one table of the setting managers, by kind: the application loader
// creates each manager into its kind's slot through
// TCustomAppLoader::CreateManager, in the order of the kind table (all of
// them in one call, CreateSettingManagers of standard_setting_managers.h),
// and frees them in the reverse order with itself. Slot hands a kind's slot
// out once and only after every slot handed out so far belongs to an
// earlier kind; anything else is a fault of the loader and raises
// std::logic_error. Windows and other callers take their manager by reference
// from Get. The table lives as long as the process, so the loader can clear
// the slots while it is destroyed.
#pragma once

#include <array>
#include <stdexcept>

#include "settings/custom_setting_manager.h"
#include "settings/setting_kind.h"

namespace settings {

class TSettingManagers {
public:
    TCustomSettingManager *&Slot(TSettingKind Kind);

    // The manager of a kind, or nullptr before it exists and after it is gone.
    TCustomSettingManager *Find(TSettingKind Kind) const { return slots_[Index(Kind)]; }

    // Raises std::logic_error when TManager's kind has no manager of that type.
    template <class TManager>
    TManager &Get() const
    {
        auto *manager = dynamic_cast<TManager *>(Find(TManager::Kind));
        if (!manager)
            throw std::logic_error("the setting manager of this kind was not created");
        return *manager;
    }

private:
    static std::size_t Index(TSettingKind Kind) { return static_cast<std::size_t>(Kind); }

    std::array<TCustomSettingManager *, kSettingKindCount> slots_{};
    // Index of the next kind that may be handed out.
    std::size_t next_ = 0;
};

extern TSettingManagers SettingManagers;

}  // namespace settings
