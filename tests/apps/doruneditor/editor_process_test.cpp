// The built editor as a whole process: one editor per user; a second start
// hands its command line over and ends at once, showing nothing; "-quit"
// closes the running editor without asking and ends at once with none
// running; a killed editor does not block the next start; what is handed
// over while the first is still starting is carried out once it runs.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include "platform/ini_file.h"
#include "platform/single_instance.h"
#include "support/test_folders.h"

namespace {

// Limit in milliseconds for a single wait, not for a whole test. The waits return as soon as their
// condition holds, so a passing run doesn't use it up.
constexpr int WaitMs = 30000;

// Gives a test its own runtime, home and working folder, so the instance socket, data and logs of
// one test cannot meet those of another test or of the user's own editor.
class EditorProcessTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.isValid());
        ASSERT_TRUE(home_.isValid());
        ASSERT_TRUE(work_.isValid());
    }

    void TearDown() override
    {
        // Editors still run here when a test failed half-way. The wait after the kill matters: it
        // keeps a dying editor from writing into the temporary folders while they are being
        // removed.
        for (auto &process : processes_)
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(WaitMs);
            }
    }

    QString DataFolder() const { return home_.path() + "/data/Quorvantis/DORUNEDITOR/"; }

    // The returned process belongs to processes_. Growing the vector moves the pointers but not
    // the processes, so references from earlier calls stay valid when a test starts a second
    // editor.
    QProcess &Start(const QStringList &arguments)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The first and second start must share this folder, since the socket StartListening waits
        // for lies in it.
        env.insert("XDG_RUNTIME_DIR", runtime_.path());
        env.insert("HOME", home_.path());
        env.insert("XDG_DATA_HOME", home_.path() + "/data");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(work_.path());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(testsupport::ProgramDir() + "/doruneditor", arguments);
        // EXPECT rather than ASSERT, because a fatal assertion cannot leave a function that
        // returns a value.
        EXPECT_TRUE(process->waitForStarted(WaitMs));
        processes_.push_back(std::move(process));
        return *processes_.back();
    }

    // How many editors have come up so far, from the log.
    int StartedCount() const
    {
        // Sums over the logs of earlier and running editors, so callers compare with a count taken
        // before their own start. A missing log folder lists no files and gives 0.
        int count = 0;
        const QDir logs(DataFolder() + "logs");
        for (const QString &name : logs.entryList({"*_doruneditor.log"}, QDir::Files)) {
            QFile log(logs.filePath(name));
            if (log.open(QIODevice::ReadOnly))
                count += log.readAll().count("DorunEditor started");
        }
        return count;
    }

    // Starts an editor and waits until it runs its window.
    QProcess &StartFirst(const QStringList &arguments = {})
    {
        // Taken before the start, or a quick editor's line would already be included. In the test
        // with the killed editor, the second call begins at 1 and waits for 2.
        const int before = StartedCount();
        QProcess &first = Start(arguments);
        QDeadlineTimer deadline(WaitMs);
        // The state check spares the full wait when the editor has died early; the count below
        // then fails the test.
        while (StartedCount() == before && !deadline.hasExpired() && first.state() != QProcess::NotRunning)
            QThread::msleep(20);
        EXPECT_EQ(StartedCount(), before + 1);
        return first;
    }

    // Compares the start count before and after, so it needs a first editor that has already
    // logged its start, or none at all. While one is still coming up, use HandOver.
    void RunEndingAtOnce(const QStringList &arguments)
    {
        const int before = StartedCount();
        QProcess &process = Start(arguments);
        ASSERT_TRUE(process.waitForFinished(WaitMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_EQ(StartedCount(), before) << "a second start came up";
    }

    static void ExpectEnds(QProcess &process)
    {
        ASSERT_TRUE(process.waitForFinished(WaitMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }

    // Starts an editor and waits only until it takes second starts: its
    // loader is still making the managers then.
    QProcess &StartListening(const QStringList &arguments = {})
    {
        // Must match the name the editor gives its socket: the instance id, a dash and the numeric
        // user id, such as "-1000.socket" at the end for user 1000.
        const QString socket = runtime_.path() + '/' + platform::EditorInstanceId + '-'
                               + QString::number(::getuid()) + ".socket";
        QProcess &first = Start(arguments);
        QDeadlineTimer deadline(WaitMs);
        while (!QFile::exists(socket) && !deadline.hasExpired() && first.state() != QProcess::NotRunning)
            QThread::msleep(20);
        EXPECT_TRUE(QFile::exists(socket));
        return first;
    }

    // A second start that ends at once, while the first may be coming up.
    void HandOver(const QStringList &arguments)
    {
        // No start count is checked here: the first editor may log its start in between, which
        // would look like a second one coming up.
        QProcess &second = Start(arguments);
        ExpectEnds(second);
    }

    // Opens the ini file anew at each call, so a polling loop sees what the running editor has
    // written meanwhile.
    QString RecentFile() const
    {
        return platform::TIniFile(DataFolder() + "doruneditor.exe.ini").ReadString("RecentFile_default", "File0", "");
    }

    QTemporaryDir runtime_;
    QTemporaryDir home_;
    QTemporaryDir work_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(EditorProcessTest, SecondStartWithOpenMakesTheFirstOpenTheFile)
{
    QProcess &first = StartFirst();
    const QString project = work_.path() + "/handed over.dsc";
    ASSERT_TRUE(QFile::copy(DataFolder() + "scripts/default.dsc", project));

    // The path is relative to the second start's working folder.
    RunEndingAtOnce({"-open", "handed over.dsc"});
    // The second start may end before the first editor has opened the file, hence the polling.
    QDeadlineTimer deadline(WaitMs);
    while (RecentFile() != project && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(RecentFile(), project);
    EXPECT_EQ(first.state(), QProcess::Running);

    RunEndingAtOnce({"-quit"});
    ExpectEnds(first);
}

TEST_F(EditorProcessTest, StartWithOpenOpensTheFileAndTheNextStartReopensIt)
{
    // This run is there to fill the fresh data folder with scripts/default.dsc, which the test
    // copies. It must have ended before the next start, which would otherwise hand its file over.
    QProcess &making = StartFirst();
    const QString project = work_.path() + "/own.dsc";
    ASSERT_TRUE(QFile::copy(DataFolder() + "scripts/default.dsc", project));
    RunEndingAtOnce({"-quit"});
    ExpectEnds(making);

    QProcess &opening = StartFirst({"-open", project});
    // Read once without polling: the file must already be recorded when the start line appears in
    // the log.
    EXPECT_EQ(RecentFile(), project);
    RunEndingAtOnce({"-quit"});
    ExpectEnds(opening);

    QProcess &again = StartFirst();
    EXPECT_EQ(RecentFile(), project);
    RunEndingAtOnce({"-quit"});
    ExpectEnds(again);
}

TEST_F(EditorProcessTest, SecondStartsEndAtOnceAndQuitEndsTheFirst)
{
    QProcess &first = StartFirst();
    RunEndingAtOnce({});
    RunEndingAtOnce({"-open"});
    EXPECT_EQ(first.state(), QProcess::Running);
    RunEndingAtOnce({"-quit"});
    ExpectEnds(first);
}

TEST_F(EditorProcessTest, QuitHandedOverWhileTheFirstStartsEndsIt)
{
    QProcess &first = StartListening();
    HandOver({"-quit"});
    ExpectEnds(first);
}

TEST_F(EditorProcessTest, OpenHandedOverWhileTheFirstStartsIsCarriedOut)
{
    QProcess &making = StartFirst();
    const QString project = work_.path() + "/early.dsc";
    ASSERT_TRUE(QFile::copy(DataFolder() + "scripts/default.dsc", project));
    RunEndingAtOnce({"-quit"});
    ExpectEnds(making);

    QProcess &first = StartListening();
    HandOver({"-open", "early.dsc"});
    QDeadlineTimer deadline(WaitMs);
    while (RecentFile() != project && !deadline.hasExpired() && first.state() == QProcess::Running)
        QThread::msleep(20);
    EXPECT_EQ(RecentFile(), project);
    HandOver({"-quit"});
    ExpectEnds(first);
}

TEST_F(EditorProcessTest, QuitWithNoneRunningEndsAtOnce)
{
    RunEndingAtOnce({"-quit"});
    // The home folder is new, so a data folder could only come from this start.
    EXPECT_FALSE(QDir(DataFolder()).exists());
}

TEST_F(EditorProcessTest, KilledEditorDoesNotBlockTheNextStart)
{
    QProcess &killed = StartFirst();
    // A kill gives the editor no chance to tidy up, so whatever it leaves in the runtime folder is
    // still there for the next start.
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(WaitMs));

    QProcess &next = StartFirst();
    EXPECT_EQ(next.state(), QProcess::Running);
    RunEndingAtOnce({"-quit"});
    ExpectEnds(next);
}

}  // namespace
