// Keeps the screen saver off while the monitor runs: asks the desktop's
// org.freedesktop.ScreenSaver service on the session bus to inhibit it and
// releases the inhibition when destroyed. If the process dies first, the
// service drops the inhibition itself when the process leaves the bus.
// Where no such service answers (no session bus, no desktop), nothing is
// inhibited and the monitor runs on.
#pragma once

#include <QDBusConnection>
#include <QString>

namespace monitor {

class TScreenSaverInhibitor {
public:
    static inline const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
    static inline const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");

    explicit TScreenSaverInhibitor(const QDBusConnection &bus = QDBusConnection::sessionBus());
    ~TScreenSaverInhibitor();
    TScreenSaverInhibitor(const TScreenSaverInhibitor &) = delete;
    TScreenSaverInhibitor &operator=(const TScreenSaverInhibitor &) = delete;

    bool Inhibited() const { return inhibited_; }

private:
    QDBusConnection bus_;
    bool inhibited_ = false;
    uint cookie_ = 0;
};

}  // namespace monitor
