// The built monitor as a whole process: one per user, "-quit" and a second start.
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <gtest/gtest.h>

#include "platform/single_instance.h"
#include "support/refused_port.h"
#include "support/test_folders.h"

namespace {

// The tests start the built program, so it has to exist in the program folder before they run.
QString Program() { return testsupport::ProgramDir() + "/monitor"; }

class MonitorProgramTest : public testing::Test {
protected:
    // The file must be in place before a process starts. The child inherits the environment and
    // with it the same data folder.
    void SetUp() override
    {
        // Nothing to reach: the account points at a port that refuses.
        const QString data = qEnvironmentVariable("XDG_DATA_HOME") + "/Quorvantis/DORUNEDITOR";
        QDir().mkpath(data);
        QFile ini(data + "/doruneditor.exe.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[WebServerSettings]\r\nUrl=" + QByteArray::fromStdString(refused_.BaseUrl()) + "\r\n");
    }

    // As a member it is constructed before SetUp runs, so its address is ready for the settings
    // file.
    testpeers::RefusedPort refused_;

    // An instance counts as running when its local server accepts a connection within 200 ms. The
    // probe sends nothing and disconnects on return.
    static bool Listening()
    {
        QLocalSocket socket;
        socket.connectToServer(platform::TSingleInstance(platform::MonitorInstanceId).ServerName());
        return socket.waitForConnected(200);
    }

    // Gives the exit code, or -1 for a crash or for a process that had to be killed after 20
    // seconds.
    static int Run(const QStringList &arguments)
    {
        QProcess process;
        process.start(Program(), arguments);
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

TEST_F(MonitorProgramTest, QuitWithNoneRunningEndsAtOnce)
{
    EXPECT_EQ(Run({"-quit"}), 0);
    EXPECT_FALSE(Listening());
}

TEST_F(MonitorProgramTest, SecondStartEndsAndQuitEndsTheRunningMonitor)
{
    QProcess first;
    first.start(Program(), {});
    ASSERT_TRUE(first.waitForStarted());
    bool up = false;
    // Up to 100 tries. The comma expression waits 100 ms after a failed probe and yields false;
    // the loop also ends early when the process dies.
    for (int i = 0; i < 100 && !up && first.state() == QProcess::Running; ++i)
        up = Listening() || (first.waitForFinished(100), false);
    ASSERT_TRUE(up) << first.readAllStandardError().toStdString();

    // The second start ends with success and must leave the first one running.
    EXPECT_EQ(Run({}), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(Run({"-quit"}), 0);
    // The quitting process may return before the running monitor has finished, so its end is
    // awaited separately.
    EXPECT_TRUE(first.waitForFinished(20000));
    EXPECT_EQ(first.exitCode(), 0);
}

}  // namespace
