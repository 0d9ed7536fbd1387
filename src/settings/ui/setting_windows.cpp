/*
 * Makes one window per row of the kind table, finds them again by kind and frees them last to
 * first. Window uses the kind's number as an index into the vector, so the kind table must list
 * the kinds in numeric order from 0.
 */
#include "settings/ui/setting_windows.h"

#include <stdexcept>

#include "settings/setting_managers.h"
#include "settings/ui/setting_edit_form.h"
#include "settings/ui/setting_window_table.h"

namespace settings::ui {

TSettingWindows::TSettingWindows(const TSettingWindowTable &table, const TSettingManagers &managers,
                                 const TSettingPackageSenders &senders, QWidget *parent)
{
    try {
        for (const TSettingKindInfo &row : SettingKinds()) {
            TCustomSettingManager *manager = managers.Find(row.Kind);
            if (!manager)
                throw std::logic_error("the setting manager of this kind was not created");
            windows_.push_back(table.Find(row.Kind)(*manager, senders, parent));
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the windows made
        // so far are hidden and freed here.
        Free();
        throw;
    }
}

TSettingWindows::~TSettingWindows() { Free(); }

void TSettingWindows::Free()
{
    while (!windows_.empty()) {
        // Hidden while the object is still whole, so a derived form's own handling of the hide can
        // still run.
        windows_.back()->hide();
        windows_.pop_back();
    }
}

TSettingEditForm &TSettingWindows::Window(TSettingKind Kind) const
{
    return *windows_[static_cast<std::size_t>(Kind)];
}

void TSettingWindows::WireActions(const TWire &wire) const
{
    for (const TSettingKindInfo &row : SettingKinds()) {
        // The command keeps a plain pointer, so it must not be called after this set is gone.
        TSettingEditForm *window = &Window(row.Kind);
        wire(KindText(row.Action), [window] { window->ShowWindow(); });
    }
}

}  // namespace settings::ui
