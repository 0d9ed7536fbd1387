// The archive passwords of the upgrade packages, one per terminal kind; the
// terminals of a kind unpack with the same value. They are settings of the
// tool in section "Passwords" of nodewright.ini, read afresh for each export
// with the built-in values as defaults:
//   UpgradePasswordWin32, UpgradePasswordLinuxPc, UpgradePasswordLinuxArm
// The tool never writes them and never shows or logs them.
#pragma once

#include <QString>

// The password for operating system index 0 to 2 from iniFileName; raises
// ENodewrightError "Select an operating system." for any other index.
QString UpgradePasswordFor(int operatingSystem, const QString &iniFileName);
