// The suite's stand-in for GDI's DrawTextW with the flags the players use: a
// text laid out once in a font under a format, then measured and drawn as
// often as needed (a moving text is laid out once per item, not per frame).
//
// Contract of a layout:
//  - Lines break at CR LF, CR and LF; a break at the very end starts no line
//    and an empty text has no lines. With dtSingleLine the text is one line
//    and CR and LF take no room.
//  - dtWordBreak wraps lines at word boundaries to the layout width; a word
//    longer than the line then runs past it (and is clipped) unless
//    dtEditControl is given too, which breaks such a word anywhere. Without
//    dtWordBreak the width plays no part.
//  - Every line is the font's ascent plus descent high; Height is that times
//    the lines, Width the width of the widest line (blanks where a line was
//    wrapped do not count). Glyphs are placed without kerning, as GDI does.
//  - Draw puts the lines one under the other from the top of the rectangle,
//    each at its left, centred in it (dtCenter, by (width - line) div 2) or
//    against its right (dtRight); dtVCenter centres the line vertically only
//    together with dtSingleLine, as GDI does, and is otherwise ignored.
//    Nothing is drawn outside the rectangle. Glyphs take the painter's pen.
//  - "&" is always drawn as itself: there are no mnemonics.
//
// Font makes the font of a text item as the terminals' platform does: the
// name through fontconfig (Arial, Times New Roman and Courier New become the
// Liberation fonts), FontSize x ZoomPercent div 100 points, then
// MulDiv(points, 96, 72) pixels (at least one), bold and italic never applied.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>

#include <vector>

class QPainter;
class QRect;

namespace render {

class TDrawText {
public:
    enum : unsigned {
        dtLeft = 0x0,
        dtCenter = 0x1,
        dtRight = 0x2,
        dtVCenter = 0x4,
        dtWordBreak = 0x10,
        dtSingleLine = 0x20,
        dtEditControl = 0x2000,
    };

    TDrawText() = default;
    TDrawText(const QString &Text, const QFont &Font, int Width, unsigned Format);

    int Width() const { return Width_; }
    int Height() const { return LineHeight_ * int(Lines_.size()); }
    int LineHeight() const { return LineHeight_; }
    int LineCount() const { return int(Lines_.size()); }

    void Draw(QPainter &Painter, const QRect &Rect) const;

    static QFont Font(const QString &FontName, int FontSize, int ZoomPercent);
    // Windows' MulDiv(Points, 96, 72): rounded, halves away from zero.
    static int PointsToPixels(int Points);

private:
    struct TLine {
        // Glyph positions with the line's baseline at 0 and its left at 0.
        QList<QGlyphRun> Runs;
        int Width = 0;
    };

    std::vector<TLine> Lines_;
    unsigned Format_ = 0;
    int LineHeight_ = 0;
    int Ascent_ = 0;
    int Width_ = 0;
};

}  // namespace render
