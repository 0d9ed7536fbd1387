// The project file manager: the start-up project, the default content, the
// modified mark and saving, with scripted prompts and a fresh data folder.
#include "model/file_manager.h"

#include "core/app_data_utility.h"
#include "core/log_manager.h"
#include "model/file_db.h"
#include "storage/database.h"

#include "core/fake_file_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using model::TFileManager;
using model::TFileDB;

// Every test starts from its own data folder scope, scripted prompts and manager. manager_ is
// declared after appData_ and prompts_, so it is destroyed first and can use both until its end.
class FileManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The scripts folder and the settings file go before the manager is built. A default
        // project or recent list left behind would otherwise decide which file the start-up step
        // opens.
        scripts_ = core::AppDataUtility->AppDataPath() + "scripts/";
        QDir(scripts_).removeRecursively();
        QFile::remove(core::AppDataUtility->AppDataPath() + "doruneditor.exe.ini");
        manager_ = std::make_unique<TFileManager>(&prompts_);
        // Each state report becomes one string, the file name with " modified" added when the mark
        // is set, so a test can check both the order and the number of reports.
        manager_->OnFileState = [this](TFileManager *, const QString &name, bool modified) {
            states_ << name + (modified ? " modified" : "");
        };
    }

    // A saved project with a region named `name`, left in the recent list.
    QString MakeProject(const QString &fileName, const QString &name)
    {
        const QString path = core::AppDataUtility->AppDataPath() + fileName;
        // A second manager does the saving, so manager_ keeps its own file and state. The prompts
        // are shared: saveChoice answers the save prompt, and asked is cleared afterwards so that
        // a test counts only the prompts it causes itself.
        TFileManager other(&prompts_);
        other.NewFile();
        other.FileDB().Root()->SetRegionName(name);
        prompts_.saveChoice = path;
        EXPECT_TRUE(other.SaveFileAs());
        prompts_.asked.clear();
        return path;
    }

    core::TAppDataUtilityScope appData_;
    QString scripts_;
    coretest::FakeFilePrompts prompts_;
    std::unique_ptr<TFileManager> manager_;
    QStringList states_;
};

TEST_F(FileManagerTest, AnEmptyDataFolderGetsTheDefaultProject)
{
    // With no argument, no recent entry and no default.dsc on disk, nothing is left to open, so
    // the manager has to create the default project.
    manager_->OpenStartupFile(QStringList{});
    const QString defaultFile = scripts_ + "default.dsc";
    ASSERT_TRUE(QFileInfo::exists(defaultFile));
    EXPECT_TRUE(TFileDB::IsCurrentVersion(defaultFile));
    EXPECT_EQ(manager_->GetFileName(), defaultFile);
    EXPECT_FALSE(manager_->GetModified());
    // The last report has no " modified" suffix: filling in the default content does not count as
    // an edit.
    EXPECT_EQ(states_.last(), defaultFile);
    EXPECT_TRUE(prompts_.asked.isEmpty());

    const model::TRegionItem *root = manager_->FileDB().Root();
    EXPECT_EQ(root->RegionName(), "All");
    EXPECT_FALSE(root->UseParentScreenSettings());
    EXPECT_EQ(root->ScreenWidth(), 1024);
    EXPECT_EQ(root->ScreenHeight(), 768);
    EXPECT_EQ(root->ScreenOrientation(), 0);
    EXPECT_TRUE(root->TextAntialiasing());
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_EQ(root->Content()->Caption(), "Content");
    ASSERT_EQ(root->Content()->GetScriptCount(), 1);
    const model::TScriptItem *script = root->Content()->GetScript(0);
    EXPECT_EQ(script->GetPeriodCount(), 1);
    ASSERT_EQ(script->GetProgramCount(), 1);
    EXPECT_EQ(script->GetProgram(0)->Caption(), "Default Program");
    ASSERT_EQ(script->GetProgram(0)->GetWindowCount(), 1);
    const model::TWindowItem *window = script->GetProgram(0)->GetWindow(0);
    // The only window covers the whole 1024 by 768 screen set on the root, so the two sizes have
    // to change together.
    EXPECT_EQ(window->Rect(), (model::TWindowRect{0, 0, 1024, 768}));
    EXPECT_EQ(window->FilterType(), model::TWindowItem::kAllKinds);
    EXPECT_EQ(manager_->RecentFileUtility().Files(), QStringList{defaultFile});
}

TEST_F(FileManagerTest, AMissingFileAfterOpenFallsBackToTheMostRecentProjectWithoutAMessage)
{
    const QString recent = MakeProject("recent.dsc", "Recent");
    // missing.dsc is not created anywhere, so the name after -open leads nowhere. The manager
    // moves on to the recent list silently, and because that succeeds it does not create
    // default.dsc either.
    manager_->OpenStartupFile(QStringList{"-open", core::AppDataUtility->AppDataPath() + "missing.dsc"});
    EXPECT_EQ(manager_->GetFileName(), recent);
    EXPECT_EQ(manager_->FileDB().Root()->RegionName(), "Recent");
    EXPECT_TRUE(prompts_.asked.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(scripts_ + "default.dsc"));
}

TEST_F(FileManagerTest, TheFileAfterOpenWinsOverTheRecentList)
{
    MakeProject("recent.dsc", "Recent");
    const QString named = MakeProject("named.dsc", "Named");
    // Saving recent.dsc again puts it ahead of named.dsc in the recent list. Without this step
    // named.dsc would be the most recent project, and the test would pass even if -open were
    // ignored.
    MakeProject("recent.dsc", "Recent");
    manager_->OpenStartupFile(QStringList{"-open", named});
    EXPECT_EQ(manager_->GetFileName(), named);
    EXPECT_EQ(manager_->FileDB().Root()->RegionName(), "Named");
}

// Opening a recent entry moves it to the front of the list it was read from.
TEST_F(FileManagerTest, OpeningARecentEntryTakesItsNameThoughTheListChanges)
{
    const QString older = MakeProject("older.dsc", "Older");
    const QString newer = MakeProject("newer.dsc", "Newer");
    ASSERT_TRUE(manager_->OpenFile(older, false));
    ASSERT_TRUE(manager_->OpenFile(newer, false));
    ASSERT_EQ(manager_->RecentFileUtility().Files(), (QStringList{newer, older}));
    // Index 1 is older.dsc while the list reads newer, older. Opening it turns the list into
    // older, newer, where index 1 is newer.dsc, so the name has to be taken before the list is
    // reordered.
    ASSERT_TRUE(manager_->OpenRecentFile(1));
    EXPECT_EQ(manager_->GetFileName(), older);
    EXPECT_EQ(manager_->FileDB().Root()->RegionName(), "Older");
    EXPECT_EQ(manager_->RecentFileUtility().Files(), (QStringList{older, newer}));
    EXPECT_EQ(states_.last(), older);
}

// An unreadable default project: an old format tag, or bytes the storage
// engine cannot open at all.
class FileManagerUnreadableDefault : public FileManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(FileManagerUnreadableDefault, IsRenamedAsideWithALogLineAndMadeAgain)
{
    ASSERT_TRUE(QDir().mkpath(scripts_));
    const QString defaultFile = scripts_ + "default.dsc";
    // The true case needs a real database first, because only its format tag is then replaced. The
    // false case writes 5000 equal bytes, which are no database at all.
    if (GetParam()) {
        TFileDB::CreateEmptyFile(defaultFile);
        storage::TKeelDatabase database;
        database.SetDatabaseName(defaultFile.toStdString());
        ASSERT_TRUE(database.SetComments("150101"));
    } else {
        QFile file(defaultFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'x'));
    }
    QFile original(defaultFile);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // These bytes are compared with the .bak file later, to show that the user's data was moved
    // aside whole. The handle is closed because Windows can refuse to rename a file that is still
    // open.
    const QByteArray before = original.readAll();
    original.close();

    core::TLogManager log;
    log.Load();
    // The global pointer refers to a log on this test's stack. A failed ASSERT returns from the
    // test early, so a destructor resets the pointer; scope is declared after log and therefore
    // goes first, leaving no dangling pointer.
    struct LogScope {
        explicit LogScope(core::TLogManager *log) { core::LogManager = log; }
        ~LogScope() { core::LogManager = nullptr; }
    } scope(&log);
    manager_->OpenStartupFile(QStringList{});

    EXPECT_TRUE(TFileDB::IsCurrentVersion(defaultFile));
    EXPECT_EQ(manager_->GetFileName(), defaultFile);
    EXPECT_EQ(manager_->FileDB().Root()->Content()->GetScriptCount(), 1);
    QFile aside(defaultFile + ".bak");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), before);
    QFile logFile(log.LogFileName(QDateTime::currentDateTime()));
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    // The log is still alive here, so the line must already have reached the disk when start-up
    // returns. It names the renamed file, which is the only notice given, since no prompt appears.
    EXPECT_TRUE(logFile.readAll().contains("default.dsc.bak"));
    EXPECT_TRUE(prompts_.asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, FileManagerUnreadableDefault, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "OlderFormat" : "NotADatabase");
                         });

TEST_F(FileManagerTest, EditingMarksTheProjectModifiedOnceUntilTheNextSave)
{
    manager_->OpenStartupFile(QStringList{});
    const QString defaultFile = manager_->GetFileName();
    QStringList titles;
    // This callback receives the title text, which marks a modified project with " *", while
    // OnFileState passes the mark as a separate flag.
    manager_->FileOpenUtility().OnFileNameChanged = [&titles](core::TFileOpenUtility *, const QString &name) {
        titles << name;
    };
    // Reports from start-up are dropped, so the list holds only what the edits below cause.
    states_.clear();
    model::TRegionItem *root = manager_->FileDB().Root();
    root->SetRegionName("Edited");
    // The second edit is on a nested script and still adds no report: only the step from
    // unmodified to modified is announced, not each change.
    root->Content()->GetScript(0)->SetPriority(1);
    EXPECT_TRUE(manager_->GetModified());
    EXPECT_EQ(states_, QStringList{defaultFile + " modified"});
    EXPECT_EQ(titles, QStringList{defaultFile + " *"});

    EXPECT_TRUE(manager_->SaveFile());
    EXPECT_FALSE(manager_->GetModified());
    EXPECT_EQ(titles.last(), defaultFile);
    // A separate TFileDB reads the file again, so the values checked come from disk and not from
    // the manager's memory.
    TFileDB reread;
    reread.LoadFromFile(defaultFile);
    EXPECT_EQ(reread.Root()->RegionName(), "Edited");
    EXPECT_EQ(reread.Root()->Content()->GetScript(0)->Priority(), 1);
}

TEST_F(FileManagerTest, SavingOverAnOlderFormatWritesTheCurrentFormat)
{
    const QString project = MakeProject("old.dsc", "Old");
    {
        // The block closes the database before the manager opens the same file.
        storage::TKeelDatabase database;
        database.SetDatabaseName(project.toStdString());
        ASSERT_TRUE(database.SetComments("160711"));
    }
    ASSERT_TRUE(manager_->OpenFile(project, true));
    // Opening an older format leaves the file on disk as it was. Only the save brings it to the
    // current format, and it does so even though nothing was edited.
    EXPECT_FALSE(TFileDB::IsCurrentVersion(project));
    EXPECT_TRUE(manager_->SaveFile());
    EXPECT_TRUE(TFileDB::IsCurrentVersion(project));
}

TEST_F(FileManagerTest, AFailedOpenShowsTheErrorAndLeavesANewDefaultProject)
{
    const QString broken = core::AppDataUtility->AppDataPath() + "broken.dsc";
    {
        // The block closes the file, which flushes the text to disk before the open is tried.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database");
    }
    EXPECT_FALSE(manager_->OpenFile(broken, true));
    ASSERT_EQ(prompts_.asked.size(), 1);
    EXPECT_TRUE(prompts_.asked[0].startsWith("error:"));
    // After the failure the manager holds a complete, unmodified default project under a
    // placeholder name, not a half-loaded one. The broken file stays out of the recent list, so
    // the next start does not pick it from there.
    EXPECT_EQ(manager_->GetFileName(), "New Script");
    EXPECT_EQ(manager_->FileDB().Root()->RegionName(), "All");
    EXPECT_EQ(manager_->FileDB().Root()->Content()->GetScriptCount(), 1);
    EXPECT_FALSE(manager_->GetModified());
    EXPECT_TRUE(manager_->RecentFileUtility().Files().isEmpty());
}

TEST_F(FileManagerTest, AFailedSaveShowsTheErrorAndKeepsTheFileAndTheMark)
{
    manager_->OpenStartupFile(QStringList{});
    const QString defaultFile = manager_->GetFileName();
    QFile file(defaultFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // A region name of 300 characters is what makes the save fail, and the error names that field.
    manager_->FileDB().Root()->SetRegionName(QString(300, QLatin1Char('x')));
    EXPECT_FALSE(manager_->SaveFile());
    ASSERT_EQ(prompts_.asked.size(), 1);
    EXPECT_TRUE(prompts_.asked[0].startsWith("error:The text of \"regionname\""));
    // The mark stays set because the edit exists only in memory, and the file keeps its earlier
    // bytes, so a failed save costs neither version.
    EXPECT_TRUE(manager_->GetModified());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(FileManagerTest, TheRecentListReachesTheMainWindowAndTheSettingsFile)
{
    QStringList seen;
    manager_->OnRecentListChanged = [&seen](TFileManager *, const QStringList &list) { seen = list; };
    manager_->OpenStartupFile(QStringList{});
    const QString defaultFile = scripts_ + "default.dsc";
    EXPECT_EQ(seen, QStringList{defaultFile});
    // Once the first manager is gone, the settings file is the only way the list can reach the
    // next one.
    manager_.reset();

    TFileManager next(&prompts_);
    next.RecentFileUtility().Load("default");
    EXPECT_EQ(next.RecentFileUtility().Files(), QStringList{defaultFile});
}

}  // namespace
