// The timed-play document: its file byte for byte, the reading defaults
// against the zeros of a new item, a longer file's left-over sections, and
// the change events; its manager: the kind's texts, no package, and the
// list emptied by New File.
#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

#include "core/app_data_utility.h"
#include "core/date_time_text.h"
#include "core/file_open_utility.h"
#include "settings/timed_play_file.h"
#include "settings_fixture.h"
#include "support/test_files.h"
#include "support/test_folders.h"

namespace settingstest {
namespace {

using settings::TTimedPlayFile;
using settings::TTimedPlayItem;
using settings::TTimedPlayManager;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Fill builds the two items behind the saved.dtp fixture, so a change to any value here needs the
// same change in that file.
class TimedPlayFileTest : public SettingsFixture {
protected:
    static QString Fixture(const QString &name) { return testsupport::FixturesDir() + "/timedplay/" + name; }
    // The values not set here stay at the zeros of a new item and are written as such. The first
    // file name carries non-ASCII letters, quotes and an ampersand, so the byte comparison also
    // covers how text is encoded.
    static void Fill(TTimedPlayFile &file)
    {
        TTimedPlayItem &a = file.AddNewItem();
        a.SetPlayType(1);
        a.SetStartDate(core::DateToDays(QDate(2024, 2, 29)));
        a.SetStopDate(core::DateToDays(QDate(2024, 3, 31)));
        a.SetEnableTime1(true);
        a.SetTime1(core::TimeToDays(QTime(8, 30, 5)));
        a.SetEnableTime3(true);
        a.SetTime3(core::TimeToDays(QTime(23, 59, 59)));
        a.SetRepeatTimes(3);
        a.SetFileName(QString::fromUtf8("/media/Grüße \"a\" & b.mp4"));
        TTimedPlayItem &b = file.AddNewItem();
        b.SetPlayTimeType(1);
        b.SetPlayTime(90);
        b.SetFileName("/media/b.MP4");
    }
};

TEST_F(TimedPlayFileTest, FileMatchesTheFixtureAndReadsBackTheSame)
{
    const QString folder = NewFolder("doc") + "/";
    TTimedPlayFile file;
    file.CreateEmptyFile(folder + "empty.dtp");
    EXPECT_EQ(ReadFile(folder + "empty.dtp"), ReadFile(Fixture("empty.dtp")));

    Fill(file);
    // An empty document is laid down first and SaveToFile then writes the items into it.
    file.CreateEmptyFile(folder + "saved.dtp");
    file.SaveToFile(folder + "saved.dtp");
    // Comparing as std::string lets a mismatch show up as readable text.
    EXPECT_EQ(ReadFile(folder + "saved.dtp").toStdString(), ReadFile(Fixture("saved.dtp")).toStdString());

    TTimedPlayFile reread;
    int changes = 0;
    // The handler is attached before loading, so the zero below shows that reading two items fires
    // nothing.
    reread.OnChange = [&changes] { ++changes; };
    reread.LoadFromFile(Fixture("saved.dtp"));
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(reread.GetItemCount(), 2);
    EXPECT_EQ(reread.GetItem(0).FileName(), QString::fromUtf8("/media/Grüße \"a\" & b.mp4"));
    EXPECT_EQ(core::DaysToTime(reread.GetItem(0).Time3()), QTime(23, 59, 59));
    EXPECT_EQ(reread.GetItem(1).PlayTime(), 90);
    // This target does not exist beforehand, and the save must still give the same bytes. It also
    // shows that nothing is lost between reading and writing.
    reread.SaveToFile(folder + "reread.dtp");
    EXPECT_EQ(ReadFile(folder + "reread.dtp"), ReadFile(Fixture("saved.dtp")));
}

TEST_F(TimedPlayFileTest, MissingSectionsAndBadValuesReadTheDefaultsWhileNewItemsAreZero)
{
    const QString file = NewFolder("doc") + "/short.dtp";
    // The count promises two items but only Item_0 has a section, so item 1 is read wholly from
    // defaults. Month 13 and hour 25 are invalid: the date falls back to the current time and
    // Time2 to 0.
    WriteFile(file, "[General]\r\nItemCount=2\r\n[Item_0]\r\nStartDate=2024/13/45\r\nTime2=25:00:00\r\n"
                    "RepeatTimes=4\r\nFileName=a.mp4\r\n");
    TTimedPlayFile doc;
    // The fallback date is the moment of reading, which cannot be known exactly. Clock values
    // taken before and after the load enclose it.
    const double before = core::NowDays();
    doc.LoadFromFile(file);
    const double after = core::NowDays();
    ASSERT_EQ(doc.GetItemCount(), 2);
    EXPECT_EQ(doc.GetItem(0).RepeatTimes(), 4);
    EXPECT_EQ(doc.GetItem(0).Time2(), 0);
    // Item 0 gets here through a bad or missing date and item 1 through a missing section; both
    // must end with the same fallback.
    for (int i : {0, 1}) {
        const TTimedPlayItem &item = doc.GetItem(i);
        EXPECT_GE(item.StartDate(), before);
        EXPECT_LE(item.StartDate(), after);
        EXPECT_GE(item.StopDate(), before);
    }
    const TTimedPlayItem &second = doc.GetItem(1);
    // A missing RepeatTimes reads as 1, whereas the item added below starts at 0. The two sets of
    // defaults differ and must not be merged.
    EXPECT_EQ(second.RepeatTimes(), 1);
    EXPECT_EQ(second.PlayTime(), 0);
    EXPECT_EQ(second.PlayType(), 0);
    EXPECT_FALSE(second.EnableTime1());
    EXPECT_EQ(second.Time1(), 0);
    EXPECT_EQ(second.FileName(), "");

    const TTimedPlayItem &added = doc.AddNewItem();
    EXPECT_EQ(added.RepeatTimes(), 0);
    // A new item does not take the current date either; its dates stay 0 until they are set.
    EXPECT_EQ(added.StartDate(), 0);
    EXPECT_EQ(added.StopDate(), 0);
    EXPECT_EQ(added.Time1(), 0);
}

TEST_F(TimedPlayFileTest, SavingOverALongerListKeepsItsSectionsButReadsOnlyTheCount)
{
    const QString file = NewFolder("doc") + "/long.dtp";
    // The five old sections give the save something longer to write over, as the new list has two
    // items.
    QByteArray five = "[General]\r\nItemCount=5\r\n";
    for (int i = 0; i < 5; ++i)
        five += "[Item_" + QByteArray::number(i) + "]\r\nFileName=old" + QByteArray::number(i) + "\r\n";
    WriteFile(file, five);
    TTimedPlayFile doc;
    Fill(doc);
    // SaveToFile works on the file that is already there: it replaces the count and the sections
    // it writes, and leaves Item_2 to Item_4 in place.
    doc.SaveToFile(file);
    const QByteArray saved = ReadFile(file);
    for (const char *section : {"[Item_2]", "[Item_3]", "[Item_4]"})
        EXPECT_TRUE(saved.contains(section)) << section;
    TTimedPlayFile reread;
    reread.LoadFromFile(file);
    // The count of 2 decides what is read, so the left-over sections do not come back as items.
    EXPECT_EQ(reread.GetItemCount(), 2);
    EXPECT_EQ(reread.GetItem(1).FileName(), "/media/b.MP4");
}

TEST_F(TimedPlayFileTest, OnlyRealChangesFire)
{
    TTimedPlayFile doc;
    int changes = 0;
    doc.OnChange = [&changes] { ++changes; };
    TTimedPlayItem &item = doc.AddNewItem();
    EXPECT_EQ(changes, 1);
    item.SetPlayType(1);
    EXPECT_EQ(changes, 2);
    // Setting the same value again fires nothing, so the count stays at 2.
    item.SetPlayType(1);
    EXPECT_EQ(changes, 2);
    // Two names that differ only in case are two changes, taking the count from 2 to 4; the
    // comparison must respect case.
    item.SetFileName("a.mp4");
    item.SetFileName("A.mp4");
    EXPECT_EQ(changes, 4);
    // A new item's start date is already 0, so this is no change.
    item.SetStartDate(0);
    EXPECT_EQ(changes, 4);
    doc.DeleteItem(0);
    EXPECT_EQ(changes, 5);
    // The list is empty now, so even index 0 is out of range for deleting and for reading.
    EXPECT_THROW(doc.DeleteItem(0), std::out_of_range);
    EXPECT_THROW(doc.GetItem(0), std::out_of_range);
    // Clear fires nothing here; the count stays at the 5 reached by the deletion.
    doc.Clear();
    EXPECT_EQ(changes, 5);
}

// The one kind that writes no setting package.
template <class TManager>
concept ExportsConfigure = requires(const TManager &manager) { manager.ExportConfigure(QString()); };
// This is checked while compiling: the build stops as soon as the manager can be called with
// ExportConfigure, so no test has to run for it.
static_assert(!ExportsConfigure<TTimedPlayManager>);

TEST_F(TimedPlayFileTest, TheManagerKeepsTheListUnderTheKindsTextsAndNewFileEmptiesIt)
{
    TTimedPlayManager manager;
    QStringList progress;
    // The handler must be in place before Load, which sends the message.
    manager.OnProgress = [&](core::TCustomManager *, const QString &message, int) { progress << message; };
    manager.Load();
    const QString file = core::AppDataUtility->AppDataPath() + "timedplay/timedplay.dtp";
    EXPECT_EQ(progress, QStringList{"Loading timed play file..."});
    // The first load creates the document on disk with an empty list, and the last check of this
    // test compares against the same bytes.
    EXPECT_EQ(ReadFile(file), QByteArray("[General]\r\nItemCount=0\r\n"));
    EXPECT_EQ(config_->RecentTimedPlayFile, file);
    EXPECT_EQ(manager.GetVersion(), "0.01");
    EXPECT_EQ(manager.GetDescription(), "");
    EXPECT_EQ(manager.FileOpenUtility().Filter, "TimedPlay Files (*.dtp)|*.dtp|All Files (*.*)|*.*||");
    EXPECT_EQ(manager.FileOpenUtility().DefaultExt, "*.dtp");

    // The change is made on the item returned by AddNewItem, and the manager must notice it
    // through the list.
    manager.SettingsFile().AddNewItem().SetFileName("/v/a.mp4");
    EXPECT_TRUE(manager.GetModified());
    // Answering No makes NewFile drop the added item without saving it.
    prompts_.saveAnswer = core::TSaveAnswer::No;
    ASSERT_TRUE(manager.NewFile());
    EXPECT_EQ(manager.GetFileName(), "timedplay");
    EXPECT_EQ(manager.SettingsFile().GetItemCount(), 0);
    // The file on disk is still the empty one from the first load, so neither the discarded item
    // nor the reset was written to it.
    EXPECT_EQ(ReadFile(file), QByteArray("[General]\r\nItemCount=0\r\n"));
}

}  // namespace
}  // namespace settingstest
