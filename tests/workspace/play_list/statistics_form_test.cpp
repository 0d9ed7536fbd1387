// The statistics: the time text, the rows of a play list and a missing
// media library.
#include "workspace/play_list/statistics_form.h"

#include "support/test_folders.h"
#include "workspace/support/play_list_fixture.h"

#include <QTreeWidget>

namespace workspace {
namespace {

using model::TPlayItemType;

struct TimeCase {
    qint64 ms;
    const char *text;
};

class MillisecondsText : public testing::TestWithParam<TimeCase> {};

TEST_P(MillisecondsText, ReadsAsTheFormShowsIt)
{
    EXPECT_EQ(TStatisticsForm::MillisecondsToText(GetParam().ms), QString::fromLatin1(GetParam().text));
}

// The hours keep their last two digits and don't wrap at a day: 123 hours read 23, and 2000 hours
// read 00. The LL keeps 7200000 * 1000 from overflowing a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Table, MillisecondsText,
                         testing::Values(TimeCase{0, "00:00:00.000"}, TimeCase{5, "00:00:00.005"},
                                         TimeCase{10000, "00:00:10.000"}, TimeCase{61001, "00:01:01.001"},
                                         TimeCase{3600000LL * 123 + 59999, "23:00:59.999"},
                                         TimeCase{7200000LL * 1000, "00:00:00.000"},
                                         TimeCase{7200000LL * 1000 + 3723004, "01:02:03.004"}));

class StatisticsTest : public workspacetest::PlayListFixture {};

// A missing row gives an empty list, so the comparison fails with a readable message instead of
// reading through a null item.
QStringList Row(QTreeWidget &list, int row)
{
    QTreeWidgetItem *item = list.topLevelItem(row);
    return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList();
}

// Column 1 is the item's own time and column 2 the running total up to that row. Flash and text
// show 0 in spite of their stay times, so the total stays at ten seconds until the last picture.
TEST_F(StatisticsTest, OnlyVideoAndImageFilesCount)
{
    AddPlay(TPlayItemType::ImageFile, "Picture")->SetStayTime(10);
    AddPlay(TPlayItemType::VideoFile, "Clip")->SetFileName(TempPath("clip.avi"));
    AddPlay(TPlayItemType::FlashFile, "Flash")->SetStayTime(30);
    AddPlay(TPlayItemType::Text, "Text")->SetStayTime(5);
    // In milliseconds this is 2000000000000, far beyond 32 bits. It comes to 555555 hours, 33
    // minutes and 20 seconds and shows as 55:33:20.000.
    AddPlay(TPlayItemType::ImageFile, "Long")->SetStayTime(2000000000);
    TStatisticsForm form(nullptr, Window(), Services().MediaLength);
    QTreeWidget &list = *form.List();
    ASSERT_EQ(list.topLevelItemCount(), 5);
    EXPECT_EQ(Row(list, 0), QStringList({"Picture", "00:00:10.000", "00:00:10.000"}));
    EXPECT_EQ(Row(list, 1), QStringList({"Clip", "00:00:00.000", "00:00:10.000"})) << "no media library: 0";
    EXPECT_EQ(Row(list, 2), QStringList({"Flash", "00:00:00.000", "00:00:10.000"}));
    EXPECT_EQ(Row(list, 3), QStringList({"Text", "00:00:00.000", "00:00:10.000"}));
    EXPECT_EQ(Row(list, 4), QStringList({"Long", TStatisticsForm::MillisecondsToText(2000000000000LL),
                                         TStatisticsForm::MillisecondsToText(2000000010000LL)}))
        << "64-bit times";
    EXPECT_EQ(list.headerItem()->text(2), "Total Time");
    // The fixed size just gives the saved picture the same measures on each run.
    form.resize(578, 421);
    form.grab().save(qEnvironmentVariable("DORUN_GRAB_DIR", testsupport::TestHome()) + "/statistics_form.png");
}

}  // namespace
}  // namespace workspace
