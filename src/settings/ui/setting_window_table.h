// The dispatch from a setting kind to the making of its window: a kind's
// entry makes the window over the kind's manager, with the senders it hands
// its packages to, hidden, as a window of its own above parent. The standard
// set of windows is built apart (StandardSettingWindows).
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "settings/setting_kind.h"

class QWidget;

namespace settings {
class TCustomSettingManager;
}

namespace settings::ui {

class TSettingEditForm;
struct TSettingPackageSenders;

class TSettingWindowTable {
public:
    // Raises std::logic_error when the manager is not of the kind's own type.
    using TCreateWindow = std::function<std::unique_ptr<TSettingEditForm>(
        TCustomSettingManager &manager, const TSettingPackageSenders &senders, QWidget *parent)>;

    // Replaces an earlier entry of the same kind.
    void Add(TSettingKind Kind, TCreateWindow Create);
    // Raises std::logic_error when the kind has no entry.
    const TCreateWindow &Find(TSettingKind Kind) const;
    // Null when the kind has no entry.
    const TCreateWindow *Lookup(TSettingKind Kind) const;

private:
    std::array<TCreateWindow, kSettingKindCount> entries_;
};

}  // namespace settings::ui
