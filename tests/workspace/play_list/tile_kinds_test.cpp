// The tile's table by kind: every kind has its entry, the pictures follow the
// kinds' families, and the details and thumbnail rules follow each kind.
#include "workspace/play_list/tile_kinds.h"

#include "model/play_item.h"
#include "platform/translator.h"
#include "workspace/play_list/sys_thumbnail_cache.h"

#include <gtest/gtest.h>

namespace workspace {
namespace {

using model::TPlayItemType;


// A kind added to kPlayItemTypes without a table entry fails here, and the message gives its
// number.
TEST(TileKinds, EveryKindHasAnEntry)
{
    for (TPlayItemType kind : model::kPlayItemTypes)
        EXPECT_NE(TTileKinds::Standard().Find(std::uint8_t(kind)), nullptr) << int(kind);
}

struct IconCase {
    int code;
    // An empty name means that the code must have no icon, and then the width isn't looked at.
    const char *picture;
    int width;
};

class TileIcons : public testing::TestWithParam<IconCase> {};

// The code may carry bit 7, which the lookup has to ignore: 138 is 128 + 10 and finds the picture
// of 10. An unknown code such as 60 gives a null image, with or without that bit.
TEST_P(TileIcons, FollowTheKindsLowSevenBits)
{
    const IconCase c = GetParam();
    const QImage &icon = TSysThumbnailCache::Instance().GetIcon(std::uint8_t(c.code));
    if (!*c.picture) {
        EXPECT_TRUE(icon.isNull());
        return;
    }
    // QImage compares by content, so this proves which picture was chosen. The size check then
    // pins the shared height of 68 and the one wider picture, videosignal with 84.
    EXPECT_EQ(icon, TSysThumbnailCache::Instance().Picture(QString::fromLatin1(c.picture)));
    EXPECT_EQ(icon.size(), QSize(c.width, 68));
}

INSTANTIATE_TEST_SUITE_P(Table, TileIcons,
                         testing::Values(IconCase{1, "video", 68}, IconCase{3, "video", 68},
                                         IconCase{4, "videosignal", 84}, IconCase{5, "flash", 68},
                                         IconCase{8, "web", 68}, IconCase{11, "image", 68}, IconCase{17, "text", 68},
                                         IconCase{21, "text", 68}, IconCase{18, "word", 68}, IconCase{19, "excel", 68},
                                         IconCase{22, "rss", 68}, IconCase{23, "database", 68},
                                         IconCase{26, "clock", 68}, IconCase{27, "weather", 68},
                                         IconCase{31, "sensor", 68}, IconCase{50, "externalprogram", 68},
                                         IconCase{60, "", 0}, IconCase{0, "", 0}, IconCase{128 + 10, "image", 68},
                                         IconCase{128 + 60, "", 0}));

// The sizes are fixed numbers here, so swapping a mark for a picture of other measures fails this
// test.
TEST(TileKinds, MarksHaveTheirHitAreasSize)
{
    EXPECT_EQ(TSysThumbnailCache::Instance().PlayPeriodMark().size(), QSize(18, 13));
    EXPECT_EQ(TSysThumbnailCache::Instance().RelatedPlayMark().size(), QSize(18, 13));
}

struct DetailCase {
    TPlayItemType kind;
    int aspectRatio;
    int playTimeType;
    QStringList lines;
};

class TileDetails : public testing::TestWithParam<DetailCase> {};

// The same item, with every field filled, is shown as each kind, so the lines tell which fields a
// kind reads and how it labels them. One file name appears as File Name, URL, Server or Program.
TEST_P(TileDetails, ShowTheKindsFields)
{
    const DetailCase &c = GetParam();
    model::TPlayItem item;
    item.SetPlayItemType(std::uint8_t(c.kind));
    item.SetFileName("/media/a.avi");
    item.SetInternalText("Hello");
    item.SetAspectRatio(std::uint8_t(c.aspectRatio));
    // Seconds, shown as a clock time: 75 reads 00:01:15, and the play time of 3725 below reads
    // 01:02:05.
    item.SetStayTime(75);
    item.SetPlayTimeType(std::uint8_t(c.playTimeType));
    item.SetPlayTime(3725);
    item.SetRepeatTimes(4);
    const platform::TTranslator tr("TEditItem");
    const TTileKind *entry = TTileKinds::Standard().Find(std::uint8_t(c.kind));
    ASSERT_NE(entry, nullptr);
    // An entry may have no Details function at all, which counts as showing no lines. Calling an
    // empty one would throw.
    EXPECT_EQ(entry->Details ? entry->Details(item, tr) : QStringList(), c.lines);
}

// The aspect ratio field has a second use. For video it picks the scaling word, and 2 leaves the
// word blank. For web and text kinds it picks the source: 0 the file name, 1 the internal text,
// and for web 2 gives no line. For subtitles the play time type picks between the play time at 1
// and the repeat count at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TileDetails,
    testing::Values(
        DetailCase{TPlayItemType::VideoFile, 0, 0, {"File Name: /media/a.avi", "Aspect Ratio: Stretch"}},
        DetailCase{TPlayItemType::VideoFile, 1, 0, {"File Name: /media/a.avi", "Aspect Ratio: Extend"}},
        DetailCase{TPlayItemType::VideoFile, 2, 0, {"File Name: /media/a.avi", "Aspect Ratio: "}},
        DetailCase{TPlayItemType::VideoStream, 1, 0, {"URL: /media/a.avi", "Aspect Ratio: Extend"}},
        DetailCase{TPlayItemType::FlashFile, 0, 0, {"File Name: /media/a.avi"}},
        DetailCase{TPlayItemType::Web, 0, 0, {"URL: /media/a.avi"}},
        DetailCase{TPlayItemType::Web, 1, 0, {"Local File: Hello"}}, DetailCase{TPlayItemType::Web, 2, 0, {}},
        DetailCase{TPlayItemType::ImageFile, 0, 0, {"File Name: /media/a.avi", "StayTime: 00:01:15"}},
        DetailCase{TPlayItemType::TextFile, 0, 0, {"File Name: /media/a.avi"}},
        DetailCase{TPlayItemType::TextFile, 1, 0, {"Text: Hello"}},
        DetailCase{TPlayItemType::SubtitleTextFile, 0, 1, {"File Name: /media/a.avi", "Play Time: 01:02:05"}},
        DetailCase{TPlayItemType::SubtitleTextFile, 1, 0, {"Text: Hello", "Repeat Times: 4"}},
        DetailCase{TPlayItemType::Weather, 0, 0, {"Server: /media/a.avi"}},
        DetailCase{TPlayItemType::Sensor, 0, 0, {"Text: Hello"}},
        DetailCase{TPlayItemType::ExternalProgram, 0, 0, {"Program: /media/a.avi"}},
        DetailCase{TPlayItemType::Clock, 0, 0, {}}, DetailCase{TPlayItemType::Pis, 0, 0, {}}));

// With the field at 0 the text comes from a file and a thumbnail is wanted. At 1 the item holds
// its own text, so the kind stops asking and also refuses one that is offered.
TEST(TileKinds, TextKindsAskForAThumbnailOnlyForTheirFile)
{
    model::TPlayItem item;
    item.SetPlayItemType(std::uint8_t(TPlayItemType::TextFile));
    const TTileKind &kind = *TTileKinds::Standard().Find(item.PlayItemType());
    EXPECT_TRUE(kind.WantsThumbnail(item));
    item.SetAspectRatio(1);
    EXPECT_FALSE(kind.WantsThumbnail(item));
    EXPECT_TRUE(kind.RefusesThumbnail(item));
}

}  // namespace
}  // namespace workspace
