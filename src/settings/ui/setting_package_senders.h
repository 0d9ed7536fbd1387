// The two ways a setting window hands its package on: to the management web
// server and to signs on the network. The program sets them once at start to
// its send dialogs; while one is unset its window's command stays disabled.
// Tests put recorders in their place.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace settings::ui {

struct TSettingPackageSenders {
    // (owner window, package path)
    std::function<void(QWidget *, const QString &)> SendToWeb;
    // (owner window, package path, mode)
    std::function<void(QWidget *, const QString &, int)> SendToSign;
};

extern TSettingPackageSenders SettingPackageSenders;

}  // namespace settings::ui
