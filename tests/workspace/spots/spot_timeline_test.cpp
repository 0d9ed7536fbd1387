// The spot timeline: the worked examples, the cycle without lengths, spots
// without repetitions, 64-bit lengths, the play items it makes and an
// unchanged play list left alone.
#include "workspace/spots/spot_timeline.h"

#include "model/play_item.h"
#include "model/spot_item.h"
#include "model/window_item.h"
#include "workspace/play_list/play_list_errors.h"

#include <gtest/gtest.h>

namespace workspace {
namespace {

// One spot in short form. The type defaults to 1, a video, so the order tables need only caption,
// length and repetitions.
struct SpotSpec {
    const char *caption;
    int stayMs;
    int repeat;
    int type = 1;
};

// Keeps a plain window without any editor: tests fill it with AddSpots(), compute the cycle with
// Build() and compare it as a string of captions from Order().
class TimelineTest : public testing::Test {
protected:
    // The spots keep the order of the list, which the expected orders and the GetSpot() indexes
    // rely on.
    void AddSpots(const std::vector<SpotSpec> &specs)
    {
        for (const SpotSpec &s : specs) {
            auto spot = std::make_unique<model::TSpotItem>();
            spot->SetSpotItemType(std::uint8_t(s.type));
            spot->SetCaption(QString::fromLatin1(s.caption));
            spot->SetFileName(QStringLiteral("/media/%1").arg(QString::fromLatin1(s.caption)));
            spot->SetStayTime(s.stayMs);
            spot->SetRepeatTimes(s.repeat);
            spot->SetAspectRatio(1);
            window_.AddSpot(std::move(spot));
        }
    }

    // One-letter captions make the result readable: A, B, A becomes "ABA".
    QString Order(const TSpotTimelineEntries &entries) const
    {
        QString order;
        for (const TTemporaryPlayItem &entry : entries)
            order += entry.Play->Caption();
        return order;
    }

    TSpotTimelineEntries Build() { return TSpotTimeline::Build(window_, textItem_); }

    model::TWindowItem window_{nullptr};
    // Build() asks this function for the play item of a text spot (type 4). Kind 15 and the copied
    // caption let a test recognise the item in the cycle.
    TSpotTimeline::TMakeTextItem textItem_ = [](const model::TSpotItem &spot) {
        auto item = std::make_unique<model::TPlayItem>();
        item->SetPlayItemType(15);
        item->SetCaption(spot.Caption());
        return item;
    };
};

struct OrderCase {
    const char *name;
    std::vector<SpotSpec> spots;
    const char *order;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }

class TimelineOrder : public TimelineTest, public testing::WithParamInterface<OrderCase> {};

TEST_P(TimelineOrder, SpreadsTheRepetitions)
{
    AddSpots(GetParam().spots);
    EXPECT_EQ(Order(Build()), QString::fromLatin1(GetParam().order));
}

// Each order has as many letters of a spot as it has repetitions, so "three spots" gives 4 + 4 + 1
// = 9. Zero and negative counts add nothing, which leaves "AA" in the fourth case.
INSTANTIATE_TEST_SUITE_P(
    Table, TimelineOrder,
    testing::Values(OrderCase{"two spots", {{"A", 10000, 2}, {"B", 20000, 1}}, "ABA"},
                    OrderCase{"three spots", {{"A", 5000, 4}, {"B", 5000, 4}, {"C", 20000, 1}}, "ABCABABAB"},
                    OrderCase{"no lengths", {{"A", 0, 3}, {"B", 0, 1}}, "ABAA"},
                    OrderCase{"no repetitions take no part", {{"A", 1000, 2}, {"Z", 5000, 0}, {"Y", 5000, -3}}, "AA"},
                    OrderCase{"none", {}, ""},
                    OrderCase{"a long spot among short ones", {{"A", 1000, 3}, {"L", 60000, 2}}, "ALALA"},
                    OrderCase{"an own repetition goes before the last pair of others",
                              {{"A", 0, 3}, {"B", 0, 1}, {"C", 0, 1}}, "ABACA"}));

// Each spot lasts 7,200,000 * 1000 = 7.2 billion ms in total, while a signed 32-bit number ends
// near 2.1 billion. Two equal spots must simply alternate, so a sum that wrapped would show up as
// a broken pattern.
TEST_F(TimelineTest, LongCyclesSumIn64Bits)
{
    // Two hours, a thousand times: past 32 bits.
    AddSpots({{"A", 7200000, 1000}, {"B", 7200000, 1000}});
    const TSpotTimelineEntries entries = Build();
    // Fatal checks here and in the loop: a short list must not be indexed further, and one wrong
    // position would otherwise be followed by many more.
    ASSERT_EQ(entries.size(), 2000u);
    for (std::size_t i = 0; i < entries.size(); ++i)
        ASSERT_EQ(entries[i].Play->Caption(), i % 2 ? "B" : "A") << i;
}

// Spot types 1, 2, 3 and 4 become play item kinds 1, 5, 10 and 15.
TEST_F(TimelineTest, PlayItemsFollowTheSpotKinds)
{
    AddSpots({{"V", 12000, 1, 1}, {"F", 12500, 1, 2}, {"P", 10000, 1, 3}, {"T", 0, 1, 4}});
    auto period = std::make_unique<model::TSpotPeriodItem>();
    period->SetDateFilterType(1);
    period->SetDateFilterWeek(QStringLiteral("2,4"));
    // Only the picture gets a period and entry settings, all of which must be carried over to its
    // play item.
    window_.GetSpot(2)->AddPeriod(std::move(period));
    window_.GetSpot(2)->SetEntryEffect(7);
    window_.GetSpot(2)->SetEntrySpeed(40);
    const TSpotTimelineEntries entries = Build();
    ASSERT_EQ(entries.size(), 4u);
    const model::TPlayItem &video = *entries[0].Play;
    EXPECT_EQ(video.PlayItemType(), 1);
    EXPECT_EQ(video.RepeatTimes(), 1);
    EXPECT_EQ(video.FileName(), "/media/V");
    const model::TPlayItem &flash = *entries[1].Play;
    EXPECT_EQ(flash.PlayItemType(), 5);
    // The spot's length is in milliseconds, the play item's in whole seconds, rounded down: 12500
    // becomes 12.
    EXPECT_EQ(flash.StayTime(), 12);
    const model::TPlayItem &picture = *entries[2].Play;
    EXPECT_EQ(picture.PlayItemType(), 10);
    EXPECT_EQ(picture.EntryEffect(), 7);
    EXPECT_EQ(picture.EntrySpeed(), 40);
    EXPECT_EQ(picture.StayTime(), 10);
    ASSERT_EQ(picture.GetPeriodCount(), 1);
    EXPECT_EQ(picture.GetPeriod(0)->DateFilterWeek(), "2,4");
    EXPECT_EQ(entries[3].Play->PlayItemType(), 15);
}

TEST_F(TimelineTest, AnUnknownSpotTypeIsRefused)
{
    // Type 9 is none of the four known types. Build() throws instead of leaving the spot out.
    AddSpots({{"X", 1000, 1, 9}});
    EXPECT_THROW(Build(), EUnknownSpotType);
}

TEST_F(TimelineTest, AnUnchangedCycleLeavesThePlayListAlone)
{
    AddSpots({{"A", 10000, 2}, {"B", 20000, 1}});
    int deleted = 0;
    int added = 0;
    // The window's own events count what Apply() really does to the play list, apart from what it
    // returns.
    window_.OnPlayDeleted.Assign([&](model::TItem *, model::TItem *, int) { ++deleted; });
    window_.OnPlayAdded.Assign([&](model::TItem *, model::TItem *, int) { ++added; });
    TSpotTimelineEntries first = Build();
    EXPECT_TRUE(TSpotTimeline::Apply(window_, first));
    EXPECT_EQ(added, 3);
    TSpotTimelineEntries second = Build();
    // The second cycle consists of newly made items, so Apply() has to compare their content; it
    // returns false and fires no event.
    EXPECT_FALSE(TSpotTimeline::Apply(window_, second));
    EXPECT_EQ(added, 3);
    EXPECT_EQ(deleted, 0);
    window_.GetSpot(1)->SetRepeatTimes(2);
    TSpotTimelineEntries third = Build();
    EXPECT_TRUE(TSpotTimeline::Apply(window_, third));
    // A changed cycle is replaced as a whole: all three old items go and four come, rather than
    // one item being added.
    EXPECT_EQ(deleted, 3);
    EXPECT_EQ(window_.GetPlayCount(), 4);
}

TEST(SpotTimelineText, ColoursAndDurations)
{
    EXPECT_EQ(TSpotTimeline::SpotColor(0), QColor(240, 205, 160));
    EXPECT_EQ(TSpotTimeline::SpotColor(1), QColor(130, 130, 140));
    EXPECT_EQ(TSpotTimeline::SpotColor(-1), QColor(230, 160, 180));
    // 3,723,000 ms is 3600 + 120 + 3 seconds. Below, 123 hours show as 23: the hours keep their
    // last two digits and do not wrap at 24, which would give 03.
    EXPECT_EQ(TSpotTimeline::FormatDuration(3723000), "01:02:03");
    EXPECT_EQ(TSpotTimeline::FormatDuration(3600000LL * 123), "23:00:00");
}

}  // namespace
}  // namespace workspace
