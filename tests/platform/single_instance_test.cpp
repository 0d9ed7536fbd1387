// Whole-process tests of the single-instance layer through the probe
// program: each test has a runtime folder and an instance id of its own.
#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include "support/test_folders.h"

namespace {

// Upper bound for one wait on a probe; the waits end as soon as the awaited event comes.
constexpr int WaitMs = 15000;

// Owns every probe that a test starts. The processes are declared after the temporary folders, so
// they are destroyed before the folders are removed.
class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.isValid());
        ASSERT_TRUE(work_.isValid());
        // A new id for each test keeps its lock and socket names apart from those of other tests
        // and of real programs.
        id_ = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    }

    void TearDown() override
    {
        // Many tests leave a first instance running. It is killed and waited for here, so that it
        // does not outlive the test.
        for (auto &process : processes_) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(WaitMs);
            }
        }
    }

    // Launches a probe without waiting for it. An empty id means the test's own. The returned
    // reference stays valid when later starts grow the vector, because the vector holds pointers.
    QProcess &Start(const QStringList &arguments, const QString &id = {},
                    const std::function<void(QProcessEnvironment &)> &adjust = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        // Runs after the runtime folder is set, so a test can take that variable away again.
        if (adjust)
            adjust(env);
        process->setProcessEnvironment(env);
        // The probe resolves relative paths against its current folder, which is why expected
        // paths begin with work_.
        process->setWorkingDirectory(work_.path());
        process->setProgram(testsupport::ProgramDir() + "/single_instance_probe");
        process->setArguments(QStringList{id.isEmpty() ? id_ : id} + arguments);
        process->start();
        processes_.push_back(std::move(process));
        return *processes_.back();
    }

    // A first instance that listens.
    QProcess &StartFirst(const QString &id = {})
    {
        QProcess &first = Start({}, id);
        // The probe prints this once it listens, so a second start made after this line cannot
        // come too early.
        EXPECT_EQ(ReadLine(first), "first");
        return first;
    }

    // Waits for a complete line, which may arrive in several parts under one shared deadline. If
    // the time runs out or the process ends first, the result is whatever came so far, often an
    // empty string, and the caller's comparison fails.
    static QString ReadLine(QProcess &process)
    {
        QDeadlineTimer deadline(WaitMs);
        while (!process.canReadLine() && !deadline.hasExpired())
            if (!process.waitForReadyRead(int(deadline.remainingTime())))
                break;
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    // Runs a start that must end at once with 0 and print nothing.
    void RunSecond(const QStringList &arguments)
    {
        QProcess &second = Start(arguments);
        ASSERT_TRUE(second.waitForFinished(WaitMs));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        // Output here would mean that the start became a first instance. A "-quit" that finds
        // nobody running also ends with 0 and prints nothing, so it passes this helper too.
        EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    }

    // Path shared by the lock and the socket, which differ in their suffix: runtime folder, id,
    // then user id.
    QString BaseName() const { return runtime_.path() + '/' + id_ + '-' + QString::number(::getuid()); }

    QTemporaryDir runtime_;
    QTemporaryDir work_;
    QString id_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(SingleInstanceTest, SecondStartsHandOverTheirCommandAndEndAtOnce)
{
    QProcess &first = StartFirst();
    const struct {
        QStringList arguments;
        QString line;
    } cases[] = {
        {{"-open", "sub/p.dpj"}, "open " + work_.path() + "/sub/p.dpj"},
        {{"-open", "/abs/q.dpj"}, "open /abs/q.dpj"},
        {{"-open"}, "front"},
        {{}, "front"},
        {{"-Quit"}, "front"},
    };
    // The line is read before the next start, so a message that is lost or doubled shows at the
    // case that caused it.
    for (const auto &c : cases) {
        RunSecond(c.arguments);
        EXPECT_EQ(ReadLine(first), c.line) << c.arguments.join(' ').toStdString();
    }
    // Must come last, since it ends the first instance.
    RunSecond({"-quit"});
    EXPECT_EQ(ReadLine(first), "quit");
    ASSERT_TRUE(first.waitForFinished(WaitMs));
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(SingleInstanceTest, LoneQuitEndsAtOnceAndLeavesTheLockFree)
{
    RunSecond({"-quit"});
    // With the lock still held, this start would hand over its command and never print "first".
    QProcess &first = StartFirst();
    RunSecond({"-quit"});
    EXPECT_EQ(ReadLine(first), "quit");
}

TEST_F(SingleInstanceTest, KilledFirstDoesNotBlockTheNextStart)
{
    QProcess &killed = StartFirst();
    // A kill leaves the process no chance to clean up. The two checks below confirm that both the
    // lock and the socket stayed behind, without which the next start would prove nothing.
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(WaitMs));
    ASSERT_TRUE(QFile::exists(BaseName() + ".lock"));
    ASSERT_TRUE(QFile::exists(BaseName() + ".socket"));

    QProcess &next = StartFirst();
    RunSecond({"-open", "x.dpj"});
    EXPECT_EQ(ReadLine(next), "open " + work_.path() + "/x.dpj");
}

TEST_F(SingleInstanceTest, OldLockOfALiveFirstIsNotTakenOver)
{
    QProcess &first = StartFirst();
    QFile lock(BaseName() + ".lock");
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    // The lock is made to look a day old while its holder lives, so a takeover based on age alone
    // would be caught.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    lock.close();
    RunSecond({});
    EXPECT_EQ(ReadLine(first), "front");
}

TEST_F(SingleInstanceTest, OnlyTheUserReachesTheSocket)
{
    StartFirst();
    const QFileInfo socket(BaseName() + ".socket");
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(socket.ownerId(), ::getuid());
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Not one bit for group or others may be set.
    EXPECT_FALSE(socket.permissions() & others);
}

TEST_F(SingleInstanceTest, ProgramsOfOtherIdsRunSideBySide)
{
    StartFirst();
    // Both starts share a runtime folder and differ only in their id, and both must report
    // "first".
    StartFirst(platform::NodewrightInstanceId);
}

TEST_F(SingleInstanceTest, WhatArrivesBeforeTheFirstIsReadyIsCarriedOutInOrder)
{
    // The variable makes the probe listen but keep its messages until a line arrives on its input.
    QProcess &first = Start({}, {}, [](QProcessEnvironment &env) { env.insert("HOLD_UNTIL_INPUT", "1"); });
    ASSERT_EQ(ReadLine(first), "first");
    // Each second start is answered at once, while the first still holds back.
    RunSecond({"-open", "early.dpj"});
    // RunSecond demands exit code 0, so each message has been taken over before the first instance
    // is let go.
    RunSecond({});
    RunSecond({"-quit"});

    first.write("ready\n");
    EXPECT_EQ(ReadLine(first), "delivering");
    // Nothing but "delivering" precedes the messages, and they come out in the order of the
    // starts.
    EXPECT_EQ(ReadLine(first), "open " + work_.path() + "/early.dpj");
    EXPECT_EQ(ReadLine(first), "front");
    EXPECT_EQ(ReadLine(first), "quit");
    ASSERT_TRUE(first.waitForFinished(WaitMs));
    EXPECT_EQ(first.exitCode(), 0);
}

// The tests run as root: chown gives an entry to nobody.
constexpr uid_t Nobody = 65534;

TEST_F(SingleInstanceTest, LockOfAnotherUserMakesNoStartSecond)
{
    QProcess &first = StartFirst();
    if (::chown(QFile::encodeName(BaseName() + ".lock").constData(), Nobody, Nobody) != 0)
        GTEST_SKIP() << "chown needs root";
    // The lock now belongs to someone else, so this start must not treat itself as second; it
    // reports "first" and keeps running beside the other.
    QProcess &next = StartFirst();
    EXPECT_EQ(next.state(), QProcess::Running);
    EXPECT_TRUE(first.readAllStandardOutput().isEmpty());
}

TEST_F(SingleInstanceTest, SocketOfAnotherUserGetsNothing)
{
    QProcess &first = StartFirst();
    if (::chown(QFile::encodeName(BaseName() + ".socket").constData(), Nobody, Nobody) != 0)
        GTEST_SKIP() << "chown needs root";
    QProcess &second = Start({"-open", "secret.dpj"});
    ASSERT_TRUE(second.waitForFinished(WaitMs));
    // The lock is still held, so the start is a second one, but it refuses the foreign socket. The
    // probe returns 1 when its message was not taken.
    EXPECT_EQ(second.exitCode(), 1) << "handed over";
    EXPECT_TRUE(first.readAllStandardOutput().isEmpty());
}

TEST_F(SingleInstanceTest, SquattedTemporaryFolderIsNeverUsed)
{
    // No runtime folder, and another user made the private folder's name
    // in the shared temporary folder, open to all.
    const QString temporary = work_.path() + "/tmp";
    const QString squatted = temporary + "/dorun-" + QString::number(::getuid());
    ASSERT_TRUE(QDir().mkpath(squatted));
    // Qt writes these flags in hexadecimal, one digit each for owner, user, group and others, so
    // 0x7777 opens the folder to everyone like mode 0777.
    ASSERT_TRUE(QFile::setPermissions(squatted, QFileDevice::Permissions(0x7777)));
    const auto noRuntime = [&](QProcessEnvironment &env) {
        env.remove("XDG_RUNTIME_DIR");
        // TMPDIR moves the probe's temporary folder to the prepared one, where the name it would
        // use is already taken.
        env.insert("TMPDIR", temporary);
    };
    Start({}, {}, noRuntime);
    QProcess &first = *processes_.back();
    EXPECT_EQ(ReadLine(first), "first");
    Start({}, {}, noRuntime);
    // Without a usable folder the two starts cannot find each other, so the later one also runs as
    // a first.
    EXPECT_EQ(ReadLine(*processes_.back()), "first");
    // The System filter is needed because Qt leaves sockets out of a listing without it.
    EXPECT_EQ(QDir(squatted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
}

TEST_F(SingleInstanceTest, SendWithoutARunningInstanceFails)
{
    // Set in the test's own process, because the instance is created here and not in a probe.
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toUtf8());
    platform::TSingleInstance instance(id_);
    // The runtime folder is new and empty, so there is no socket to send to.
    EXPECT_FALSE(instance.Send(platform::TSingleInstanceMessage::Front(), 100));
}

}  // namespace
