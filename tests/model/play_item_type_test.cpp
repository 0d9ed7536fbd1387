/*
 * Checks that the kind list, the code conversion and IsPlayItemType agree, and that two helpers
 * read their meaning from a single field of a play item.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/play_item.h"
#include "model/play_item_fields.h"
#include "model/play_item_type.h"

using namespace model;

TEST(PlayItemType, TheListHoldsDistinctKindsInCodeOrder)
{
    std::set<std::uint8_t> codes;
    // Starting from 0 with a strict comparison rules out code 0 and repeated codes as well as a
    // wrong order.
    std::uint8_t previous = 0;
    for (const TPlayItemType kind : kPlayItemTypes) {
        const std::uint8_t code = PlayItemTypeCode(kind);
        EXPECT_GT(code, previous) << int(code);
        EXPECT_TRUE(codes.insert(code).second) << int(code);
        previous = code;
    }
    EXPECT_EQ(codes.count(0), 0u);
}

TEST(PlayItemType, ACodeNamesAKindExactlyWhenTheListHoldsIt)
{
    std::set<std::uint8_t> listed;
    for (const TPlayItemType kind : kPlayItemTypes)
        listed.insert(PlayItemTypeCode(kind));
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(IsPlayItemType(std::uint8_t(code)), listed.count(std::uint8_t(code)) == 1) << code;
}

TEST(PlayItemFields, TextIsKeptInTheProjectUnlessAspectRatioIsZero)
{
    TPlayItem play;
    EXPECT_FALSE(IsTextKeptInProject(play));
    // Both ends of the non-zero range are tried, as any value but 0 counts.
    for (const int ratio : {1, 2, 255}) {
        play.SetAspectRatio(std::uint8_t(ratio));
        EXPECT_TRUE(IsTextKeptInProject(play)) << ratio;
    }
}

TEST(PlayItemFields, OnlyMoveSpeedOneMakesAnAnalogueClock)
{
    TPlayItem play;
    // A negative speed and one above 1 show that the test is for equality, not for "non-zero".
    for (const int speed : {0, 2, -1}) {
        play.SetMoveSpeed(speed);
        EXPECT_FALSE(IsAnalogueClock(play)) << speed;
    }
    play.SetMoveSpeed(1);
    EXPECT_TRUE(IsAnalogueClock(play));
}
