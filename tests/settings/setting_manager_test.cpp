// The life cycle every setting manager shares, on the scalar and list test
// kinds: start-up (first run, a deleted or unreadable recent file, a folder
// that cannot be made), the file state and change events, new, open and the
// reading rules of the documents.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/date_time_text.h"
#include "core/file_open_utility.h"
#include "settings/settings_error.h"
#include "settings_fixture.h"
#include "support/test_files.h"
#include "test_kinds.h"

namespace settingstest {
namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// DataPath asks the global AppDataUtility at each call, because SetUp creates the scope behind it
// anew for each test. Names are appended to it directly, so the path is expected to end in a
// separator.
class SettingManagerTest : public SettingsFixture {
protected:
    QString DataPath() const { return core::AppDataUtility->AppDataPath(); }
    QString DefaultFile() const { return DataPath() + "playcontrol/playcontrol.dpc"; }
};

TEST_F(SettingManagerTest, FirstRunCreatesTheFolderAndAnEmptyDefaultFile)
{
    // OnProgress has to be set before Load, since the message is sent while Load runs.
    TTestScalarManager manager;
    QStringList progress;
    manager.OnProgress = [&](core::TCustomManager *, const QString &message, int) { progress << message; };
    manager.Load();

    EXPECT_EQ(progress, QStringList{"Loading play control file..."});
    // A new file holds only a zero item count, even for a scalar kind without items. The Text
    // value checked below therefore cannot come from the file; it is the kind's own default.
    EXPECT_EQ(ReadFile(DefaultFile()), QByteArray("[General]\r\nItemCount=0\r\n"));
    EXPECT_EQ(manager.GetFileName(), DefaultFile());
    EXPECT_EQ(config_->RecentPlayControlFile, DefaultFile());
    EXPECT_FALSE(manager.GetModified());
    EXPECT_FALSE(manager.FileOpenUtility().IsNewFile());
    EXPECT_EQ(manager.SettingsFile().Text(), "default");
    EXPECT_TRUE(prompts_.asked.isEmpty());
}

TEST_F(SettingManagerTest, StoredDocumentIsOpenedAndKept)
{
    const QString stored = NewFolder("stored") + "/mine.dpc";
    WriteFile(stored, "[General]\r\nText=mine\r\nNumber=9\r\n");
    config_->RecentPlayControlFile = stored;
    TTestScalarManager manager;
    manager.Load();
    EXPECT_EQ(manager.GetFileName(), stored);
    EXPECT_EQ(manager.SettingsFile().Text(), "mine");
    EXPECT_EQ(manager.SettingsFile().Number(), 9);
    EXPECT_EQ(config_->RecentPlayControlFile, stored);
    // With a readable recent file, Load leaves the default path alone and does not create a
    // document there.
    EXPECT_FALSE(QFile::exists(DefaultFile()));
}

TEST_F(SettingManagerTest, DeletedRecentFileOpensTheDefaultAndStoresIt)
{
    // NewFolder makes the folder but nothing makes the file, so the path is well formed and only
    // the document is missing. This case falls back without a prompt, unlike the unreadable one in
    // the next test.
    config_->RecentPlayControlFile = NewFolder("gone") + "/deleted.dpc";
    TTestScalarManager manager;
    manager.Load();
    EXPECT_EQ(manager.GetFileName(), DefaultFile());
    EXPECT_EQ(config_->RecentPlayControlFile, DefaultFile());
    EXPECT_TRUE(prompts_.asked.isEmpty());
}

TEST_F(SettingManagerTest, UnreadableRecentFileShowsItsErrorAndOpensTheDefault)
{
    const QString unreadable = NewFolder("unreadable") + "/folder.dpc";
    // A folder bearing the document's name exists but cannot be read as a file. That makes the
    // read fail without changing access rights, and keeps this case apart from a missing file.
    ASSERT_TRUE(QDir().mkdir(unreadable));
    config_->RecentPlayControlFile = unreadable;
    TTestScalarManager manager;
    manager.Load();
    EXPECT_EQ(prompts_.asked, QStringList{"error:Error when read file " + unreadable + "."});
    EXPECT_EQ(manager.GetFileName(), DefaultFile());
    EXPECT_EQ(config_->RecentPlayControlFile, DefaultFile());
}

TEST_F(SettingManagerTest, FolderThatCannotBeCreatedStopsTheLoadWithTheKindsError)
{
    // A plain file takes the name the kind's folder needs, so creating the folder fails. SetUp
    // removes a file of this name as well as a folder, otherwise this one would break the tests
    // that run later in the same process.
    WriteFile(DataPath() + "playcontrol", "a file where the folder belongs");
    TTestScalarManager manager;
    try {
        manager.Load();
        // FAIL returns from the test, so a Load that does not throw cannot pass by skipping the
        // catch block.
        FAIL() << "no exception";
    } catch (const settings::TSettingsError &e) {
        EXPECT_EQ(e.Message(), "Error when create play control path.");
    }
}

TEST_F(SettingManagerTest, OnlyTheFirstChangeAfterAnOpenOrASaveReportsTheState)
{
    TTestScalarManager manager;
    manager.Load();
    QStringList states;
    // The handler is attached after Load, so whatever the load reports stays out of the recorded
    // states.
    manager.OnFileState = [&](settings::TCustomSettingManager *, const QString &name, bool modified) {
        states << name + (modified ? " *" : "");
    };
    manager.SettingsFile().SetNumber(5);  // unchanged: nothing happens
    EXPECT_TRUE(states.isEmpty());
    // Number goes from 5 to 6 and turns the document modified, which is reported once. The text
    // change that follows finds it already modified and adds no second entry.
    manager.SettingsFile().SetNumber(6);
    manager.SettingsFile().SetText("two");
    EXPECT_EQ(states, QStringList{DefaultFile() + " *"});
    EXPECT_TRUE(manager.GetModified());

    // Saving reports the bare name and resets the state, so the next real change, Enabled from
    // true to false, is reported again. That makes three entries: modified, saved, modified.
    ASSERT_TRUE(manager.SaveFile());
    manager.SettingsFile().SetEnabled(false);
    EXPECT_EQ(states, (QStringList{DefaultFile() + " *", DefaultFile(), DefaultFile() + " *"}));
}

TEST_F(SettingManagerTest, NewFileResetsUnderTheNewDocumentNameAndSavesThroughTheDialog)
{
    TTestScalarManager manager;
    manager.Load();
    manager.SettingsFile().SetText("changed");
    int changes = 0;
    // Counting starts after SetText, so the changes counted come from NewFile alone.
    manager.OnChange = [&](settings::TCustomSettingManager *) { ++changes; };
    // The document is modified at this point, and the answer No lets NewFile discard the text
    // instead of saving it.
    prompts_.saveAnswer = core::TSaveAnswer::No;

    ASSERT_TRUE(manager.NewFile());
    // A new document carries the kind's bare name, with no folder or extension, until it is saved
    // under a chosen path.
    EXPECT_EQ(manager.GetFileName(), "playcontrol");
    EXPECT_TRUE(manager.FileOpenUtility().IsNewFile());
    EXPECT_FALSE(manager.GetModified());
    EXPECT_EQ(manager.SettingsFile().Text(), "default");
    // At least one event is required; how many the reset fires is left open.
    EXPECT_GE(changes, 1);

    // Clearing the record drops what NewFile asked, so the comparison below sees the save-as
    // prompt alone.
    prompts_.asked.clear();
    prompts_.saveChoice = NewFolder("new") + "/chosen.dpc";
    ASSERT_TRUE(manager.SaveFile());
    EXPECT_EQ(prompts_.asked, QStringList{"save-as:playcontrol"});
    EXPECT_EQ(config_->RecentPlayControlFile, prompts_.saveChoice);
    EXPECT_TRUE(QFile::exists(prompts_.saveChoice));
}

TEST_F(SettingManagerTest, FailedOpenShowsTheErrorAndLeavesANewDocument)
{
    TTestScalarManager manager;
    manager.Load();
    prompts_.openChoice = NewFolder("open") + "/folder.dpc";
    // The chosen document is a folder, so the dialog succeeds and only the reading fails.
    ASSERT_TRUE(QDir().mkdir(prompts_.openChoice));
    EXPECT_FALSE(manager.OpenWithDialog());
    // The check uses contains because other prompts may be recorded beside the error box.
    EXPECT_TRUE(prompts_.asked.contains("error:Error when read file " + prompts_.openChoice + "."));
    EXPECT_EQ(manager.GetFileName(), "playcontrol");
    EXPECT_TRUE(manager.FileOpenUtility().IsNewFile());
    // The failed path is not stored. The recent file is still the default one that Load put there,
    // although the open document is now a new one.
    EXPECT_EQ(config_->RecentPlayControlFile, DefaultFile());
}

TEST_F(SettingManagerTest, DialogTextsComeFromTheKindsRow)
{
    // Neither manager is loaded here; the texts must be in place from construction.
    TTestScalarManager scalar;
    EXPECT_EQ(scalar.FileOpenUtility().Filter, "Play Control Files (*.dpc)|*.dpc|All Files (*.*)|*.*||");
    EXPECT_EQ(scalar.FileOpenUtility().DefaultExt, "*.dpc");
    EXPECT_EQ(scalar.GetVersion(), "0.17");
    EXPECT_EQ(scalar.GetDescription(), "VERSION: 170209");
    TTestListManager list;
    EXPECT_EQ(list.FileOpenUtility().Filter, "Play Period Files (*.dpp)|*.dpp|All Files (*.*)|*.*||");
    EXPECT_EQ(list.FileOpenUtility().NewFileName, "playperiod");
}

TEST_F(SettingManagerTest, ListLoadFiresNothingAndHooksEveryItemRead)
{
    const QString file = NewFolder("list") + "/list.dpp";
    WriteFile(file, "[General]\r\nPeriodItemCount=2\r\n[PeriodItem_0]\r\nName=a\r\n[PeriodItem_1]\r\nName=b\r\n");
    config_->RecentPlayPeriodFile = file;
    TTestListManager manager;
    manager.Load();
    ASSERT_EQ(manager.SettingsFile().GetItemCount(), 2);
    // Filling the items while reading must not count as a change, or each opened list would look
    // modified at once.
    EXPECT_FALSE(manager.GetModified());
    EXPECT_EQ(manager.SettingsFile().GetItem(1).Name(), "b");
    // Neither section has a Number key, so 1 is the item's reading default and not a value from
    // the file.
    EXPECT_EQ(manager.SettingsFile().GetItem(1).Number(), 1);

    // Number goes from 1 to 7 in an item that was read, not added. The manager learns of it only
    // if the load connected that item to the list.
    manager.SettingsFile().GetItem(1).SetNumber(7);
    EXPECT_TRUE(manager.GetModified());
}

TEST_F(SettingManagerTest, AddingAndDeletingItemsFireClearDoesNot)
{
    TTestListFile file;
    int changes = 0;
    file.OnChange = [&] { ++changes; };
    file.AddNewItem();
    // Each AddNewItem fires once and SetName fires once more, which gives the 3 checked below.
    file.AddNewItem().SetName("second");
    EXPECT_EQ(changes, 3);
    file.DeleteItem(0);
    EXPECT_EQ(changes, 4);
    // Deletion closes the gap: the second item moves to index 0, and index 1 is now the first one
    // out of range.
    EXPECT_EQ(file.GetItem(0).Name(), "second");
    EXPECT_THROW(file.DeleteItem(1), std::out_of_range);
    // One item is still in the list when Clear runs, so the unchanged count of 4 shows a silent
    // removal and not an empty call.
    file.Clear();
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(file.GetItemCount(), 0);
}

TEST_F(SettingManagerTest, DamagedCountsReadWithinTheFile)
{
    const QString file = NewFolder("counts") + "/counts.dpp";
    TTestListFile list;
    WriteFile(file, "[General]\r\nPeriodItemCount=-3\r\n");
    list.LoadFromFile(file);
    EXPECT_EQ(list.GetItemCount(), 0);
    // The same list object is loaded again, now from a file of four lines that claims two billion
    // items. The count must be held to a bound fitting the file, while the one section present is
    // still read.
    WriteFile(file, "[General]\r\nPeriodItemCount=2000000000\r\n[PeriodItem_0]\r\nName=a\r\n");
    list.LoadFromFile(file);
    EXPECT_LE(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItem(0).Name(), "a");
}

TEST_F(SettingManagerTest, MissingKeysReadTheirDefaultsAndBadTimesReadMidnight)
{
    struct Case {
        const char *time;
        const char *date;
        QTime expectedTime;
        QDate expectedDate;
    };
    // The rows run from well formed to absent. Seconds and leading zeros may be missing, as in
    // 7:05. Hour 24 and 29 February 2023 do not exist, so they read as midnight and as the kind's
    // default date, just like garbage, empty values and missing keys.
    const Case cases[] = {
        {"StartTime=23:59:59", "StartDate=2024/02/29", QTime(23, 59, 59), QDate(2024, 2, 29)},
        {"StartTime=7:05", "StartDate=1999/1/2", QTime(7, 5), QDate(1999, 1, 2)},
        {"StartTime=24:00:00", "StartDate=2023/02/29", QTime(0, 0), QDate(2020, 1, 1)},
        {"StartTime=garbage", "StartDate=", QTime(0, 0), QDate(2020, 1, 1)},
        {"", "", QTime(0, 0), QDate(2020, 1, 1)},
    };
    const QString file = NewFolder("times") + "/times.dpc";
    for (const Case &c : cases) {
        WriteFile(file, QByteArray("[General]\r\n") + c.time + "\r\n" + c.date + "\r\n");
        TTestScalarFile scalar;
        // A value other than the default is set first, so reading "default" afterwards proves that
        // a missing key replaces the old value and does not leave it standing.
        scalar.SetText("before");
        scalar.LoadFromFile(file);
        EXPECT_EQ(core::DaysToTime(scalar.StartTime()), c.expectedTime) << c.time;
        EXPECT_EQ(core::DaysToDate(scalar.StartDate()), c.expectedDate) << c.date;
        EXPECT_EQ(scalar.Text(), "default");
        EXPECT_EQ(scalar.Number(), 5);
        EXPECT_TRUE(scalar.Enabled());
    }
}

}  // namespace
}  // namespace settingstest
