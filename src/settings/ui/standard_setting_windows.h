// The windows of every setting kind, one per row of the kind table: play
// control, play periods, play filter, dynamic content, timing, logo, volume,
// network, reboot, sensor, power, LED, LED screen parameters, watchdog, touch
// screen and timed play.
#pragma once

namespace settings::ui {

class TSettingWindowTable;

void AddStandardSettingWindows(TSettingWindowTable &Table);

// The table the program makes its windows from, built on first use.
const TSettingWindowTable &StandardSettingWindows();

}  // namespace settings::ui
