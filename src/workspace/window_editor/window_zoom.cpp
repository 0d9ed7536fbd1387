/*
 * Maps track bar positions to zoom percentages and back through one table, indexed by position.
 */
#include "workspace/window_editor/window_zoom.h"

#include <array>

namespace workspace {

namespace {

constexpr std::array<int, TWindowZoom::kPositionCount> kPercents = {20, 40, 60, 80, 100, 150, 200, 300, 400};
// The index of 100 in kPercents; it must follow when the table changes.
constexpr int kDefaultPosition = 4;

}  // namespace

int TWindowZoom::PercentOfPosition(int Position)
{
    if (Position < 0 || Position > kMaxPosition)
        return 100;
    return kPercents[Position];
}

int TWindowZoom::PositionOfPercent(int Percent)
{
    // Exact matches only: 150 gives 5, but 120 gives 4.
    for (int position = 0; position <= kMaxPosition; ++position)
        if (kPercents[position] == Percent)
            return position;
    return kDefaultPosition;
}

QString TWindowZoom::PercentText(int Position)
{
    return QString::number(PercentOfPosition(Position)) + QLatin1Char('%');
}

}  // namespace workspace
