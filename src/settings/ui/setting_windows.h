// The program's setting windows: one per kind, made hidden from a window
// table in the order of the kind table, each over its kind's manager of a
// table of managers, all with the same senders and above the same parent.
// The set owns them. Freeing it, and a failure while the windows are made,
// hides each window (a shown one saves, as on any hide) and frees them in
// the reverse order of their making. The managers and the senders must
// outlive the set. Interface thread only.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "settings/setting_kind.h"

class QWidget;

namespace settings {
class TSettingManagers;
}

namespace settings::ui {

class TSettingEditForm;
class TSettingWindowTable;
struct TSettingPackageSenders;

class TSettingWindows {
public:
    // Raises std::logic_error for a kind without a manager or a window entry.
    TSettingWindows(const TSettingWindowTable &table, const TSettingManagers &managers,
                    const TSettingPackageSenders &senders, QWidget *parent);
    ~TSettingWindows();
    TSettingWindows(const TSettingWindows &) = delete;
    TSettingWindows &operator=(const TSettingWindows &) = delete;

    TSettingEditForm &Window(TSettingKind Kind) const;

    // (the kind's action name, the command that shows the kind's window)
    using TWire = std::function<void(const QString &action, std::function<void()> show)>;
    // Hands each kind's action, in the order of the kind table, to wire.
    void WireActions(const TWire &wire) const;

private:
    void Free();

    std::vector<std::unique_ptr<TSettingEditForm>> windows_;
};

}  // namespace settings::ui
