// The terminal selection's 13 device icons, drawn at run time: 0 city, 1
// region, 2 generic player, 3 test terminal, 4 to 8 the player platforms
// (WIN32, WINCE, LINUX, LINUX_ARM, ANDROID), 9 the XiXun controller, 10
// XIXUN_G, 11 DBSTAR_ARM9, 12 ONBONBX.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace publish {

inline constexpr int DeviceIconCount = 13;
inline constexpr int CityIcon = 0;
inline constexpr int RegionIcon = 1;

const QList<QIcon> &DeviceIcons();

// The icon of a terminal by its reply's devicetype and platformtype; -1 for
// a device the editor does not know.
int TerminalIcon(const QString &deviceType, const QString &platformType);

}  // namespace publish
