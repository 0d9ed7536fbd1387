// The ways a setting window hands its package on: to the management web
// server and to signs on the network, and the timed-play list, which goes to
// the web server as a document of its own rather than a setting package.
// Every window is given the senders when it is made and reads them when a
// command runs; the program fills them with its send dialogs and keeps them
// while its windows live. While one is unset its window's command stays
// disabled. Tests put recorders in their place.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace settings {
class TTimedPlayFile;
}

namespace settings::ui {

struct TSettingPackageSenders {
    // (owner window, package path)
    std::function<void(QWidget *, const QString &)> SendToWeb;
    // (owner window, package path, mode)
    std::function<void(QWidget *, const QString &, int)> SendToSign;
    // (owner window, the list's file name, the list as it is in memory)
    std::function<void(QWidget *, const QString &, settings::TTimedPlayFile &)> SendTimedPlayToWeb;
};

}  // namespace settings::ui
