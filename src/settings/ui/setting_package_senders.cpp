/*
 * Defines the shared senders object, whose functions start out empty.
 */
#include "settings/ui/setting_package_senders.h"

namespace settings::ui {

TSettingPackageSenders SettingPackageSenders;

}  // namespace settings::ui
