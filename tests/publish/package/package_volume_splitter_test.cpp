/*
 * Groups package members into volumes by size and checks where one volume ends and the next
 * begins. The caller asks MustClose about the next size, takes the finished volume if told to, and
 * only then adds the member. What remains after the last member has to be taken separately.
 */
#include "publish/package/package_volume_splitter.h"

#include <gtest/gtest.h>
#include <vector>

using publish::TPackageVolumeSplitter;

namespace {

// The 64-bit type makes products such as 2100 * kMiB 64-bit as well; they would overflow a 32-bit
// int.
constexpr qint64 kMiB = 1048576;

// The members' sizes split at the real limit; each volume as its member count.
std::vector<int> Split(const std::vector<qint64> &sizes)
{
    TPackageVolumeSplitter splitter;
    std::vector<int> volumes;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The question comes before Add, so the member that would pass the limit opens the next
        // volume.
        if (splitter.MustClose(sizes[i]))
            volumes.push_back(splitter.Take().size());
        splitter.Add(QString::number(i), sizes[i]);
    }
    if (!splitter.Empty())
        volumes.push_back(splitter.Take().size());
    return volumes;
}

struct SplitCase {
    const char *name;
    std::vector<qint64> sizes;
    std::vector<int> volumes;
};

class VolumeSplitTest : public ::testing::TestWithParam<SplitCase> {};

// Totals count in whole MiB: 1999 MiB plus 1048575 bytes still fits, and one more byte makes 2000
// and closes the volume. A member above the limit is not split but fills a volume alone.
TEST_P(VolumeSplitTest, KeepsEveryVolumeBelow2000MiB)
{
    EXPECT_EQ(Split(GetParam().sizes), GetParam().volumes);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, VolumeSplitTest,
    ::testing::Values(SplitCase{"FiveSmallMembers", {1, 2, 3, 4, 5}, {5}},
                      SplitCase{"Just1999MiBAndOneByte", {1999 * kMiB, 1}, {2}},
                      SplitCase{"Reaching2000MiBStartsTheNextVolume", {1999 * kMiB, kMiB - 1, 1}, {2, 1}},
                      SplitCase{"MemberLargerThanTheLimitStandsAlone", {10, 2100 * kMiB, 10, 10}, {1, 1, 2}},
                      SplitCase{"FirstMemberLargerThanTheLimit", {2100 * kMiB, 10}, {1, 1}},
                      SplitCase{"ThreeVolumes", {1000 * kMiB, 1000 * kMiB, 1000 * kMiB, 1000 * kMiB, 1}, {1, 1, 1, 2}},
                      SplitCase{"TotalsBeyond4GiBCountIn64Bits", {1500 * kMiB, 1500 * kMiB, 1500 * kMiB}, {1, 1, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VolumeSplitterTest, SmallLimitSplitsAtItsUnits)
{
    // With units of 1 and a maximum of 9, a total of 6 + 3 fits exactly, while 6 + 4 does not.
    TPackageVolumeSplitter splitter({1, 9});
    splitter.Add("a", 6);
    EXPECT_FALSE(splitter.MustClose(3));
    EXPECT_TRUE(splitter.MustClose(4));
    splitter.Add("b", 3);
    EXPECT_EQ(splitter.Take(), QStringList({"a", "b"}));
    EXPECT_TRUE(splitter.Empty());
    // An empty volume need not be closed even for a member of 100, since closing it would yield a
    // volume without members.
    EXPECT_FALSE(splitter.MustClose(100));
}

}  // namespace
