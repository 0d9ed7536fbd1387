/*
 * Tests that the inhibitor holds off the screen saver from its construction to its destruction,
 * and that it does without when nobody answers. A private bus daemon is started for each fixture
 * test, so the desktop's own session is not touched. The service and the client use separate named
 * connections to that bus.
 */
#include "screen_saver_inhibitor.h"

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include "fake_screen_saver.h"

using monitor::TScreenSaverInhibitor;
using monitortest::FakeScreenSaver;

namespace {

class ScreenSaverInhibitorTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Printing the address makes the daemon's first output double as the sign that it is
        // ready. Without a daemon the test is skipped rather than failed.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (!daemon.waitForStarted() || !daemon.waitForReadyRead(5000))
            GTEST_SKIP() << "dbus-daemon cannot be started";
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    // Runs after a skipped SetUp too, when the daemon may not have started.
    void TearDown() override
    {
        daemon.kill();
        daemon.waitForFinished();
    }

    QProcess daemon;
    QString address;
};

TEST_F(ScreenSaverInhibitorTest, InhibitsForItsLifeAndReleasesTheCookie)
{
    QThread serviceThread;
    FakeScreenSaver service;
    // The inhibitor's state is checked right after its constructor, with no event loop turning in
    // this thread, so the service needs a thread of its own to answer.
    service.moveToThread(&serviceThread);
    serviceThread.start();
    {
        QDBusConnection serviceBus = QDBusConnection::connectToBus(address, "screen_saver_service");
        ASSERT_TRUE(serviceBus.isConnected());
        ASSERT_TRUE(serviceBus.registerService(TScreenSaverInhibitor::Service));
        ASSERT_TRUE(serviceBus.registerObject(TScreenSaverInhibitor::Path, &service, QDBusConnection::ExportScriptableSlots));
        QDBusConnection clientBus = QDBusConnection::connectToBus(address, "screen_saver_client");
        {
            TScreenSaverInhibitor inhibitor(clientBus);
            EXPECT_TRUE(inhibitor.Inhibited());
            EXPECT_EQ(service.inhibits.load(), 1);
            EXPECT_EQ(service.released.load(), 0u);
        }
        // The cookie 42 that the service handed out has arrived by the time the destructor
        // returns.
        EXPECT_EQ(service.released.load(), 42u);
        serviceBus.unregisterObject(TScreenSaverInhibitor::Path);
    }
    // The connection objects went out of scope above, so dropping the names lets go of the last
    // references here.
    QDBusConnection::disconnectFromBus("screen_saver_client");
    QDBusConnection::disconnectFromBus("screen_saver_service");
    // A QThread must not be destroyed while it runs, and the service has to outlive its thread's
    // event loop.
    serviceThread.quit();
    serviceThread.wait();
}

TEST_F(ScreenSaverInhibitorTest, RunsOnWhereNoServiceAnswers)
{
    QDBusConnection clientBus = QDBusConnection::connectToBus(address, "screen_saver_lonely");
    {
        TScreenSaverInhibitor inhibitor(clientBus);
        EXPECT_FALSE(inhibitor.Inhibited());
    }
    QDBusConnection::disconnectFromBus("screen_saver_lonely");
}

TEST(ScreenSaverInhibitorWithoutBusTest, RunsOnWithoutASessionBus)
{
    // A name that was never connected gives a disconnected QDBusConnection, so no daemon is needed
    // here.
    TScreenSaverInhibitor inhibitor(QDBusConnection(QStringLiteral("no_such_connection")));
    EXPECT_FALSE(inhibitor.Inhibited());
}

}  // namespace
