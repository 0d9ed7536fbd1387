// The built program as a whole: one tool per user, second starts hand over
// and end at once.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include "platform/single_instance.h"
#include "support/test_folders.h"

namespace {

// One limit in milliseconds for starting, for the socket to appear and for ending, so a hanging
// program fails the test instead of blocking it.
constexpr int WaitMs = 20000;

// Runs the real program in a runtime folder of its own, so its instance socket can't meet that of
// a tool the user has open.
class NodewrightProcessTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runtime_.isValid()); }

    void TearDown() override
    {
        for (auto &process : processes_) {
            if (process->state() != QProcess::NotRunning) {
                // Waiting after the kill makes sure the process has gone before the fixture
                // removes its runtime folder.
                process->kill();
                process->waitForFinished(WaitMs);
            }
        }
    }

    QProcess &Start(const QStringList &arguments)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->start(testsupport::ProgramDir() + "/nodewright", arguments);
        EXPECT_TRUE(process->waitForStarted(WaitMs));
        processes_.push_back(std::move(process));
        // The processes live on the heap, so this reference stays valid when the vector grows with
        // later starts.
        return *processes_.back();
    }

    QString SocketName() const
    {
        // Rebuilds the socket's path from the instance id and the user id; user 1000 gives a name
        // ending in "-1000.socket".
        return runtime_.path() + '/' + platform::NodewrightInstanceId + '-' + QString::number(::getuid()) + ".socket";
    }

    // The first tool, once it takes second starts.
    QProcess &StartFirst()
    {
        QProcess &first = Start({});
        QDeadlineTimer deadline(WaitMs);
        // The socket file is the sign that the first tool can be reached. A second start made
        // before that could find no running tool and become the first itself.
        while (!QFile::exists(SocketName()) && !deadline.hasExpired() && first.state() != QProcess::NotRunning)
            QThread::msleep(20);
        EXPECT_TRUE(QFile::exists(SocketName()));
        return first;
    }

    // For starts that should hand over or find nothing to do: ending within the limit, without a
    // crash and with code 0.
    void RunEndingAtOnce(const QStringList &arguments)
    {
        QProcess &process = Start(arguments);
        ASSERT_TRUE(process.waitForFinished(WaitMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    QTemporaryDir runtime_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(NodewrightProcessTest, SecondStartEndsAndQuitClosesTheRunningTool)
{
    QProcess &first = StartFirst();
    RunEndingAtOnce({});
    EXPECT_EQ(first.state(), QProcess::Running);
    RunEndingAtOnce({"-quit"});
    ASSERT_TRUE(first.waitForFinished(WaitMs));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(NodewrightProcessTest, QuitWithNoneRunningEndsAtOnce)
{
    RunEndingAtOnce({"-quit"});
    // A quit with nobody to receive it must not leave a socket behind, and the normal start that
    // follows must still work.
    EXPECT_FALSE(QFile::exists(SocketName()));
    QProcess &first = StartFirst();
    EXPECT_EQ(first.state(), QProcess::Running);
}

}  // namespace
