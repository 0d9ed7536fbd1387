// One layout walk over a pixel-text document: lays the text out in lines
// (line breaks, and wrapping before the first character that overflows the
// wrap width when one is set), aligns each line within the wrap width and the
// whole text within the box height, and either draws it (with the selection
// highlighted), only measures it, or finds a caret position. Drawing,
// measuring and searching share this one walk, so all three lay the text out
// identically. Runs of different fonts on a line share one baseline.
//
// Characters outside a clipping canvas's clip are laid out but not drawn.
// The walk leaves its extent in the draw parameter's status. Fonts come from
// the global PixelTextFontEngine; font errors pass out unchanged and whatever
// was drawn before stays on the canvas. The background is not painted.
#pragma once

#include <QRect>
#include <utility>

#include "render/pixel_text_draw_parameter.h"

class QPainter;

namespace render {

class TPixelTextBlock;
class TPixelTextFont;
class TPixelTextFontEngine;
class TPixelTextPositionSearchParameter;

class TPixelTextLayout {
public:
    // `canvas` may be null: the walk then only measures.
    TPixelTextLayout(TPixelTextBlock &root, TPixelTextDrawParameter &parameter, QPainter *canvas);

    void Draw();
    void FindPosition(const TPixelTextPositionSearchParameter &search, TPixelTextPosition &position);

    // The width of the line that starts at character `from` (0-based) of
    // `leaf`, and the alignment recorded last on the way.
    std::pair<int, int> MeasureLine(const TPixelTextBlock &leaf, int from);

    struct LineHeight {
        TPixelTextMetrics Metrics;
        TPixelTextMetrics First;
        bool HasFirst = false;
    };
    // The greatest ascent and descent of the runs of that line, and the
    // metrics of its first run.
    LineHeight MeasureLineHeight(const TPixelTextBlock &leaf, int from, int startX);

private:
    enum class LineStart { Document, Break, Wrap };

    const TPixelTextFont &FontOf(const TPixelTextBlock &leaf) const;
    TPixelTextMetrics MetricsOf(const TPixelTextBlock &leaf) const;
    // Starts a line at character `from` of `leaf`; returns the metrics of the
    // line's first run (the leaf's own when no run contributes).
    TPixelTextMetrics SetupLine(const TPixelTextBlock &leaf, int from, LineStart start, int documentY = 0);
    // Sets the first line up, aligned in the box when a height asks for it.
    void StartDocument(const TPixelTextBlock &firstLeaf);
    void DrawBlock(const TPixelTextBlock &block);
    // Whether a character cell meets the canvas's clip (always without one).
    bool Visible(int x, int y, int width, int height) const;
    bool FindInBlock(TPixelTextBlock &block, const TPixelTextPositionSearchParameter &search,
                     TPixelTextPosition &position);

    template <class Visitor>
    void WalkForward(const TPixelTextBlock &leaf, int from, Visitor &visitor);
    template <class Visitor>
    bool WalkLeaf(const TPixelTextBlock &leaf, int from, Visitor &visitor);
    template <class Visitor>
    bool WalkSubtree(const TPixelTextBlock &block, Visitor &visitor);

    TPixelTextBlock &root_;
    TPixelTextDrawParameter &parameter_;
    TPixelTextDrawingStatus &status_;
    QPainter *canvas_;
    QRect clip_;
    TPixelTextFontEngine &engine_;
};

}  // namespace render
