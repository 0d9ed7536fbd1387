// What a position search in a pixel-text layout looks for: a point relative
// to the text origin (Kind 1), a document offset (Kind 2) or a line and
// column (Kind 3); Kind 0 looks for nothing and ends after the last character.
#pragma once

#include <QPoint>
#include <algorithm>

namespace render {

class TPixelTextPositionSearchParameter {
public:
    enum : unsigned char { skNone = 0, skPoint = 1, skOffset = 2, skLineColumn = 3 };

    void SetPoint(const QPoint &point)
    {
        Kind = skPoint;
        Point = point;
    }
    void SetOffset(int offset)
    {
        Kind = skOffset;
        Offset = std::max(offset, 0);
    }
    void SetLineColumn(int line, int column)
    {
        Kind = skLineColumn;
        Line = std::max(line, 0);
        Column = std::max(column, 0);
    }

    unsigned char Kind = skNone;
    QPoint Point;
    int Offset = 0;
    int Line = 0;
    int Column = 0;
};

}  // namespace render
