/*
 * Checks the monthly log through its file name, the bytes it gains and the outcome of loading.
 * Before each fixture test the logs folder is wiped and the manager is loaded again, so the text
 * read back comes from that test's own writes. The two free-standing tests build their own data
 * scope and manager, because they watch the load step itself: one makes it fail, the other listens
 * to its progress callback.
 */
#include "core/log_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/app_data_utility.h"

namespace core {
namespace {

class LogManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(AppDataUtility->AppDataPath() + "logs").removeRecursively();
        manager.Load();
    }

    // Gives empty bytes when the file cannot be opened, so a log that was never written shows up
    // as a failed comparison in the calling test.
    QByteArray CurrentFile() const
    {
        QFile file(manager.LogFileName(QDateTime::currentDateTime()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the manager, so the data scope is built first and destroyed last and spans
    // the manager's whole life.
    TAppDataUtilityScope data;
    TLogManager manager;
};

TEST_F(LogManagerTest, NamesTheMonthlyFileAfterTheProgram)
{
    const QString name = manager.LogFileName(QDateTime(QDate(2026, 12, 31), QTime(23, 59)));
    EXPECT_EQ(name, AppDataUtility->AppDataPath() + "logs/202612_"
                        + QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".log");
    // One minute after the date above, 202612 turns into 202701. The literal core_tests ties this
    // line to the name of the test program.
    EXPECT_TRUE(manager.LogFileName(QDateTime(QDate(2027, 1, 1), QTime(0, 0))).endsWith("/202701_core_tests.log"));
}

TEST_F(LogManagerTest, WritesTheLineFormWithTabAndCrLf)
{
    EXPECT_EQ(TLogManager::FormatLine(QDateTime(QDate(2026, 3, 5), QTime(4, 7, 9)), "Disk full"),
              QByteArray("20260305 04:07:09:\tDisk full\r\n"));
}

TEST_F(LogManagerTest, AppendsEachLineAndKeepsLineBreaksOfTheMessage)
{
    manager.WriteLog("first");
    manager.WriteLog("two\r\nlines");
    // The two messages hold three line feeds, one inside the second message and one ending each,
    // so the split gives four pieces with an empty last one.
    const QList<QByteArray> lines = CurrentFile().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].endsWith(":\tfirst\r"));
    // The stamp "yyyyMMdd hh:mm:ss" takes 17 characters, colon and tab 2, "first" 5, and the
    // carriage return left by the split 1.
    EXPECT_EQ(lines[0].size(), 17 + 2 + 5 + 1);
    EXPECT_TRUE(lines[1].endsWith(":\ttwo\r"));
    EXPECT_EQ(lines[2], "lines\r");
    EXPECT_EQ(lines[3], "");
}

TEST_F(LogManagerTest, LeavesOtherMonthsFilesUntouched)
{
    QFile old(manager.LogPath() + "200001_core_tests.log");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    manager.WriteLog("new");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old\r\n");
}

TEST_F(LogManagerTest, KeepsEveryLineWhenThreadsWriteAtOnce)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this] {
            for (int i = 0; i < 50; ++i)
                manager.WriteLog("line");
        });
    for (std::thread &thread : threads)
        thread.join();
    // Four threads write 50 lines each. The pattern runs from the colon to the line end, so a line
    // torn apart by another thread would not be counted.
    EXPECT_EQ(CurrentFile().count(":\tline\r\n"), 200);
}

TEST_F(LogManagerTest, ReportsItsVersionAndFolder)
{
    EXPECT_EQ(manager.GetVersion(), "0.01");
    EXPECT_EQ(manager.GetDescription(), "Log path: " + AppDataUtility->AppDataPath() + "logs/");
}

TEST(LogManagerLoad, RaisesWhenTheLogFolderCannotBeCreated)
{
    TAppDataUtilityScope data;
    const QString logs = AppDataUtility->AppDataPath() + "logs";
    QDir(logs).removeRecursively();
    // A plain file now occupies the folder's name, which makes creating the folder impossible. The
    // folder has to be removed first, or this open would fail.
    QFile blocker(logs);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TLogManager manager;
    try {
        manager.Load();
        FAIL() << "no exception";
    } catch (const LogManagerException &e) {
        EXPECT_STREQ(e.what(), "Error when create log path.");
    }
    QFile::remove(logs);
}

TEST(LogManagerLoad, ReportsItsProgressLineOnce)
{
    TAppDataUtilityScope data;
    TLogManager manager;
    QStringList lines;
    manager.OnProgress = [&](TCustomManager *sender, const QString &message, int delay) {
        EXPECT_EQ(sender, &manager);
        EXPECT_EQ(delay, 100);
        lines << message;
    };
    manager.Load();
    EXPECT_EQ(lines, QStringList{"Loading log system..."});
}

}  // namespace
}  // namespace core
