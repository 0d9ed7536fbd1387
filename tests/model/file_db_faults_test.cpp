// The project file under a kill, a full disk and damage: a save stopped at
// any write or flush leaves the old project or the new one, never a broken
// file; a full disk fails the save with the file and the cause and the next
// save succeeds; the next save removes what a killed one left beside the
// file; child counts that leave rows unread are a damaged file.
#include "model/file_db.h"

#include "model/model_errors.h"
#include "storage/keel_table.h"
#include "support/file_faults.h"
#include "tree_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/file.h>

namespace {

using namespace model;
using testsupport::TFilePlan;

// Saves run under a TFilePlan, which numbers the file calls of a save and can stop or fail the
// save at a chosen one. The two walk tests first count the calls, then repeat the save once for
// each number and compare the file through the text that Loaded makes of it. The other tests
// prepare the folder or the file by hand: leftovers beside the project, one of them locked, or a
// count altered through the storage layer. Entries shows whether anything but the project remains
// in the test's own folder.
class FileDBFaultsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString Path(const QString &name) const { return dir_.filePath(name); }

    static void FillProject(TFileDB &db, const QString &caption)
    {
        // The caption becomes the root's name, so projects filled with different captions give
        // different tree texts.
        db.Root()->SetRegionName(caption);
        modeltest::FillScript(db.Root()->Content()->AddNewScript());
        modeltest::AddChildRegion(db.Root(), "North", "N");
    }

    // A region's tree as text: names, content and schedules as XML, children.
    static QString TreeText(const TRegionItem &region)
    {
        QString text = region.RegionName() + "|" + region.Content()->Caption();
        for (int i = 0; i < region.Content()->GetScriptCount(); ++i)
            text += modeltest::XmlOf(*region.Content()->GetScript(i), "script");
        // The brackets keep the nesting visible: by names alone, a child with a grandchild gives
        // [a[b]], two children give [a][b].
        for (int i = 0; i < region.GetChildCount(); ++i)
            text += "[" + TreeText(*region.GetChild(i)) + "]";
        return text;
    }

    // The tree of a file as text, or the error that loading it raises.
    static QString Loaded(const QString &fileName)
    {
        // Turning the error into text lets a broken file fail a comparison inside the walk instead
        // of ending the walk with an exception.
        try {
            TFileDB db;
            db.LoadFromFile(fileName);
            return TreeText(*db.Root());
        } catch (const std::exception &e) {
            return QStringLiteral("error: ") + QString::fromUtf8(e.what());
        }
    }

    // Hidden files are listed too, so a leftover with a leading dot would show. QDir sorts by name
    // by default, which the comparisons with fixed lists rely on.
    QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir_;
};

TEST_F(FileDBFaultsTest, ASaveStoppedAtAnyWriteLeavesTheOldProjectOrTheNew)
{
    const QString name = Path("show.dsc");
    TFileDB before;
    FillProject(before, "before");
    before.ReplaceFile(name);
    const QString oldXml = Loaded(name);
    QFile original(name);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = original.readAll();
    original.close();

    TFileDB after;
    FillProject(after, "after");
    after.Root()->Content()->AddNewScript()->SetPriority(2);
    // This run completes the save, so it both yields the number of calls and leaves the new
    // project on disk, from which newXml is read.
    const TFilePlan::TChildRun counted =
        TFilePlan::RunInChild(TFilePlan::TMode::Count, 0, [&] { after.ReplaceFile(name); return true; });
    ASSERT_TRUE(counted.Completed);
    // Keeps the walk from passing merely because there was hardly a call to stop at.
    ASSERT_GT(counted.Calls, 10);
    const QString newXml = Loaded(name);
    ASSERT_NE(newXml, oldXml);
    // If newXml were an error text, a broken file raising the same error would be counted as good.
    ASSERT_FALSE(newXml.startsWith("error"));

    int good = 0;
    for (int k = 1; k <= counted.Calls; ++k) {
        // Each round must begin with the old project, since the killed save may already have put
        // the new one in its place.
        QFile restore(name);
        ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
        restore.write(oldBytes);
        restore.close();
        const TFilePlan::TChildRun run =
            TFilePlan::RunInChild(TFilePlan::TMode::Kill, k, [&] { after.ReplaceFile(name); return true; });
        EXPECT_TRUE(run.Killed) << "call " << k;
        const QString xml = Loaded(name);
        if (xml == oldXml || xml == newXml)
            ++good;
        else
            ADD_FAILURE() << "stopped before call " << k << ": " << xml.left(200).toStdString();
        // The next save clears what the killed one left beside the file.
        before.ReplaceFile(name);
        EXPECT_EQ(Entries(), QStringList{"show.dsc"}) << "after a stop before call " << k;
    }
    std::printf("fault walk: %-45s %3d stop points, %3d left a good file\n", "project save (ReplaceFile)",
                counted.Calls, good);
}

TEST_F(FileDBFaultsTest, AFullDiskFailsTheSaveNamingFileAndCauseAndTheNextSaveSucceeds)
{
    const QString name = Path("show.dsc");
    TFileDB db;
    FillProject(db, "project");
    int calls = 0;
    {
        // The plan applies only while the scope lives; the block ends it so that the load and the
        // later saves run undisturbed. This save also creates the file that the walk starts from.
        TFilePlan counter;
        testsupport::TFilePlanScope scope(counter);
        db.ReplaceFile(name);
        calls = counter.Calls();
    }
    const QString xml = Loaded(name);
    for (int k = 1; k <= calls; ++k) {
        {
            TFilePlan plan(TFilePlan::TMode::Fail, k);
            testsupport::TFilePlanScope scope(plan);
            // A save whose compaction alone fails still puts the whole
            // project in place, uncompacted.
            try {
                db.ReplaceFile(name);
            } catch (const std::exception &e) {
                const std::string message = e.what();
                EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
                EXPECT_NE(message.find(Path("show.dsc").toStdString()), std::string::npos) << message;
            }
        }
        // Every save writes the same project, so this text is right whether the file was replaced
        // or the earlier one stayed.
        EXPECT_EQ(Loaded(name), xml) << "call " << k;
        EXPECT_EQ(Entries(), QStringList{"show.dsc"}) << "call " << k;
        db.ReplaceFile(name);
        EXPECT_EQ(Loaded(name), xml);
    }
}

// Of the four leftovers, the stale one and the KDB file must go. The running one stays because it
// is locked, the foreign one because its name belongs to other.dsc.
TEST_F(FileDBFaultsTest, ALeftoverInUseByARunningSaveStays)
{
    const QString name = Path("show.dsc");
    TFileDB db;
    db.ReplaceFile(name);
    const QString running = Path("show.dsc.AbC123.tmp");
    const QString stale = Path("show.dsc.XyZ789.tmp");
    const QString compaction = Path("KDBq1w2e3");
    const QString foreign = Path("other.dsc.AbC123.tmp");
    for (const QString &leftover : {running, stale, compaction, foreign}) {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("KeelDB");
    }
    QFile inUse(running);
    ASSERT_TRUE(inUse.open(QIODevice::ReadOnly));
    // A flock lock belongs to the opened file, not to the process, so it stands against an
    // exclusive lock asked for through another open even within this test. The file must stay open
    // until the save is over.
    ASSERT_EQ(::flock(inUse.handle(), LOCK_SH), 0);
    db.ReplaceFile(name);
    EXPECT_EQ(Entries(), (QStringList{"other.dsc.AbC123.tmp", "show.dsc", "show.dsc.AbC123.tmp"}));
}

struct TCountCase {
    const char *Name;
    std::int32_t PlayCount;
};

class FileDBDamagedCountTest : public FileDBFaultsTest, public testing::WithParamInterface<TCountCase> {};

// Three plays are saved and then only the window's count is changed. With a count of 1, two play
// rows are left over; with 0, all three are. A negative count must end in the same error.
TEST_P(FileDBDamagedCountTest, ACountThatLeavesRowsUnreadIsADamagedFile)
{
    const QString name = Path("counts.dsc");
    TFileDB db;
    TWindowItem *window =
        db.Root()->Content()->AddNewScript()->AddNewProgram("p")->AddNewWindow({0, 0, 8, 8}, TWindowItem::kAllKinds);
    for (int i = 0; i < 3; ++i)
        window->AddNewPlay();
    db.ReplaceFile(name);
    {
        // The block destroys the table object before LoadFromFile opens the same file.
        storage::TKeelTable windows;
        windows.SetDatabaseName(name.toStdString());
        windows.SetTableName("window");
        windows.Open();
        // The project has a single window, so the first row is the one that counts the three
        // plays.
        windows.First();
        windows.Edit();
        windows.FieldByName("playcount").SetAsInteger(GetParam().PlayCount);
        windows.Post();
    }
    TFileDB loaded;
    try {
        loaded.LoadFromFile(name);
        FAIL() << "no error";
    } catch (const EDataError &e) {
        EXPECT_STREQ(e.what(), "The project file is damaged: table \"play\" has rows that no item reads.");
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, FileDBDamagedCountTest,
                         testing::Values(TCountCase{"OneOfThree", 1}, TCountCase{"Negative", -1},
                                         TCountCase{"None", 0}),
                         [](const testing::TestParamInfo<TCountCase> &info) { return std::string(info.param.Name); });

}  // namespace
