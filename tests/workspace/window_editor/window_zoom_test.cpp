// The window editor's zoom arithmetic: integer division truncating towards
// zero both ways, and the track bar's nine positions.
#include "workspace/window_editor/window_zoom.h"

#include <gtest/gtest.h>

namespace {

using workspace::TWindowZoom;

// Pins the zoom arithmetic with fixed expected values: lengths converted between screen and panel
// at a percent zoom, the grid step, and the track bar's positions with their percents and texts.
// Negative lengths are included because truncation and rounding down differ only there. Positions
// and percents are checked as inverses, and unknown input falls back to 100%.
struct ZoomCase {
    int value;
    int zoom;
    int panel;   // value x zoom / 100
    int screen;  // value x 100 / zoom
};

TEST(WindowZoomTest, ConvertsWithIntegerDivisionTowardsZero)
{
    // For -3 at 40, -120 / 100 gives -1 and -300 / 40 gives -7, where rounding down would give -2
    // and -8.
    const ZoomCase cases[] = {
        {1920, 20, 384, 9600}, {1023, 20, 204, 5115}, {7, 40, 2, 17},     {-7, 40, -2, -17},
        {-3, 40, -1, -7},      {-1, 150, -1, 0},      {-2, 150, -3, -1},  {5, 300, 15, 1},
        {-5, 300, -15, -1},    {-299, 300, -897, -99}, {333, 60, 199, 555}, {-333, 60, -199, -555},
        {0, 400, 0, 0},        {-6, 80, -4, -7},       {6, 100, 6, 6},      {-6, 100, -6, -6},
    };
    for (const ZoomCase &c : cases) {
        EXPECT_EQ(TWindowZoom::ToPanel(c.value, c.zoom), c.panel) << c.value << " at " << c.zoom;
        EXPECT_EQ(TWindowZoom::ToScreen(c.value, c.zoom), c.screen) << c.value << " at " << c.zoom;
    }
}

TEST(WindowZoomTest, GridStepIsEightScreenPixels)
{
    EXPECT_EQ(TWindowZoom::GridStep(20), 1);  // no grid
    // 8 x 40 / 100 is 3.2, cut to 3.
    EXPECT_EQ(TWindowZoom::GridStep(40), 3);
    EXPECT_EQ(TWindowZoom::GridStep(100), 8);
    EXPECT_EQ(TWindowZoom::GridStep(150), 12);
    EXPECT_EQ(TWindowZoom::GridStep(400), 32);
}

TEST(WindowZoomTest, TrackPositionsAndPercentsMapBothWays)
{
    // Both arrays are indexed by position, so they need an entry for each of the kPositionCount
    // positions.
    const int percents[] = {20, 40, 60, 80, 100, 150, 200, 300, 400};
    const char *texts[] = {"20%", "40%", "60%", "80%", "100%", "150%", "200%", "300%", "400%"};
    for (int position = 0; position < TWindowZoom::kPositionCount; ++position) {
        EXPECT_EQ(TWindowZoom::PercentOfPosition(position), percents[position]);
        EXPECT_EQ(TWindowZoom::PositionOfPercent(percents[position]), position);
        EXPECT_EQ(TWindowZoom::PercentText(position), QString::fromLatin1(texts[position]));
    }
    EXPECT_EQ(TWindowZoom::PercentOfPosition(-1), 100);
    EXPECT_EQ(TWindowZoom::PercentOfPosition(9), 100);
    // An unlisted percent gives position 4, that of 100%, and not the nearest one, which for 33
    // would be 1.
    EXPECT_EQ(TWindowZoom::PositionOfPercent(33), 4);
    EXPECT_EQ(TWindowZoom::PositionOfPercent(0), 4);
}

}  // namespace
