// The managers of every setting kind, one per row of the kind table, and the
// one call that creates them. CreateSettingManagers(loader) has the loader
// create each kind's manager into its slot of the table of managers, in the
// order of the kind table (play control first, timed play last), through
//     loader.template CreateManager<TManager, TCustomSettingManager>(slot);
// the first exception stops it and goes on to the caller, the managers made
// so far staying with the loader. The program's loader is
// core::TCustomAppLoader; any type with that member template serves.
#pragma once

#include <cstddef>
#include <tuple>
#include <utility>

#include "settings/dynamic_content_file.h"
#include "settings/led_file.h"
#include "settings/led_screen_parameter_file.h"
#include "settings/logo_file.h"
#include "settings/network_file.h"
#include "settings/play_control_file.h"
#include "settings/play_filter_file.h"
#include "settings/play_period_file.h"
#include "settings/power_file.h"
#include "settings/reboot_file.h"
#include "settings/sensor_file.h"
#include "settings/setting_managers.h"
#include "settings/timed_play_file.h"
#include "settings/timing_file.h"
#include "settings/touch_screen_file.h"
#include "settings/volume_file.h"
#include "settings/watchdog_file.h"

namespace settings {

// Every kind's manager type, in the order of the kind table; never made.
using TStandardSettingManagers =
    std::tuple<TPlayControlManager, TPlayPeriodManager, TPlayFilterManager, TDynamicContentManager, TTimingManager,
               TLogoManager, TVolumeManager, TNetworkManager, TRebootManager, TSensorManager, TPowerManager,
               TLedManager, TLedScreenParameterManager, TWatchDogManager, TTouchScreenManager, TTimedPlayManager>;

namespace standard_managers {

template <std::size_t I>
using TManagerAt = std::tuple_element_t<I, TStandardSettingManagers>;

template <std::size_t... I>
constexpr bool FollowTheKindTable(std::index_sequence<I...>)
{
    return ((TManagerAt<I>::Kind == SettingKinds()[I].Kind) && ...);
}

}  // namespace standard_managers

static_assert(std::tuple_size_v<TStandardSettingManagers> == kSettingKindCount, "every kind has one manager");
static_assert(standard_managers::FollowTheKindTable(std::make_index_sequence<kSettingKindCount>()),
              "the managers follow the kind table");

template <class TLoader>
void CreateSettingManagers(TLoader &loader, TSettingManagers &managers = SettingManagers)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (loader.template CreateManager<standard_managers::TManagerAt<I>, TCustomSettingManager>(
             managers.Slot(SettingKinds()[I].Kind)),
         ...);
    }(std::make_index_sequence<kSettingKindCount>());
}

}  // namespace settings
