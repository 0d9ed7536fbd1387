/*
 * Registers a window maker for each standard form class and offers the filled table as a shared
 * constant. A form's TKindManager type supplies both the kind it is filed under and the type its
 * manager is cast to, so a form needs only one AddWindow line here.
 */
#include "settings/ui/standard_setting_windows.h"

#include <stdexcept>

#include "settings/ui/dynamic_content_edit_form.h"
#include "settings/ui/led_edit_form.h"
#include "settings/ui/led_screen_parameter_edit_form.h"
#include "settings/ui/logo_edit_form.h"
#include "settings/ui/network_edit_form.h"
#include "settings/ui/play_control_edit_form.h"
#include "settings/ui/play_filter_edit_form.h"
#include "settings/ui/play_period_edit_form.h"
#include "settings/ui/power_edit_form.h"
#include "settings/ui/reboot_edit_form.h"
#include "settings/ui/sensor_edit_form.h"
#include "settings/ui/setting_window_table.h"
#include "settings/ui/timed_play_edit_form.h"
#include "settings/ui/timing_edit_form.h"
#include "settings/ui/touch_screen_edit_form.h"
#include "settings/ui/volume_edit_form.h"
#include "settings/ui/watchdog_edit_form.h"

namespace settings::ui {

namespace {

// TForm's entry, under the kind of its manager type.
template <class TForm>
void AddWindow(TSettingWindowTable &Table)
{
    using TManager = typename TForm::TKindManager;
    Table.Add(TManager::Kind,
              [](TCustomSettingManager &manager, const TSettingPackageSenders &senders,
                 QWidget *parent) -> std::unique_ptr<TSettingEditForm> {
                  // The table's makers all take the base manager type, while the form needs its
                  // own. The cast gives null for a manager of another type, which becomes an
                  // exception before any window is made.
                  auto *own = dynamic_cast<TManager *>(&manager);
                  if (!own)
                      throw std::logic_error("the setting manager is not of the window's kind");
                  return std::make_unique<TForm>(*own, senders, parent);
              });
}

}  // namespace

void AddStandardSettingWindows(TSettingWindowTable &Table)
{
    // The order of these lines has no effect, since each entry is filed under its kind. Two forms
    // with the same kind would leave only the later one in the table.
    AddWindow<TPlayControlEditForm>(Table);
    AddWindow<TPlayPeriodEditForm>(Table);
    AddWindow<TPlayFilterEditForm>(Table);
    AddWindow<TDynamicContentEditForm>(Table);
    AddWindow<TTimingEditForm>(Table);
    AddWindow<TLogoEditForm>(Table);
    AddWindow<TVolumeEditForm>(Table);
    AddWindow<TNetworkEditForm>(Table);
    AddWindow<TRebootEditForm>(Table);
    AddWindow<TSensorEditForm>(Table);
    AddWindow<TPowerEditForm>(Table);
    AddWindow<TLedEditForm>(Table);
    AddWindow<TLedScreenParameterEditForm>(Table);
    AddWindow<TWatchDogEditForm>(Table);
    AddWindow<TTouchScreenEditForm>(Table);
    AddWindow<TTimedPlayEditForm>(Table);
}

const TSettingWindowTable &StandardSettingWindows()
{
    // The lambda runs on the first call only, and C++ makes that initialisation safe against
    // concurrent first calls. The table is constant from then on, so callers may keep the
    // reference while the program runs.
    static const TSettingWindowTable table = [] {
        TSettingWindowTable built;
        AddStandardSettingWindows(built);
        return built;
    }();
    return table;
}

}  // namespace settings::ui
