/*
 * Holds one inhibition over D-Bus for the lifetime of the object. The constructor obtains a cookie
 * from the service, and the destructor hands the same cookie back over the same connection.
 */
#include "screen_saver_inhibitor.h"

#include <QDBusInterface>
#include <QDBusReply>

namespace monitor {

namespace {

// A desktop that does not answer at once is not waited for.
constexpr int CallTimeout = 2000;

}  // namespace

TScreenSaverInhibitor::TScreenSaverInhibitor(const QDBusConnection &bus) : bus_(bus)
{
    if (!bus_.isConnected())
        return;
    QDBusInterface screenSaver(Service, Path, Service, bus_);
    if (!screenSaver.isValid())
        return;
    screenSaver.setTimeout(CallTimeout);
    const QDBusReply<uint> reply =
        screenSaver.call(QStringLiteral("Inhibit"), QStringLiteral("monitor"), QStringLiteral("Watching the terminals"));
    if (reply.isValid()) {
        cookie_ = reply.value();
        // A flag of its own records success, as the cookie's value alone doesn't tell. After an
        // error or a timeout it stays false and the destructor calls nothing.
        inhibited_ = true;
    }
}

TScreenSaverInhibitor::~TScreenSaverInhibitor()
{
    if (!inhibited_)
        return;
    QDBusInterface screenSaver(Service, Path, Service, bus_);
    screenSaver.setTimeout(CallTimeout);
    screenSaver.call(QStringLiteral("UnInhibit"), cookie_);
}

}  // namespace monitor
