/*
 * Places the characters of a block tree line by line, keeping the pen and the current line's
 * metrics in the draw parameter's status. SetupLine opens a line by looking ahead twice with
 * WalkForward, for width and alignment and then for height; DrawBlock or FindInBlock advances
 * character by character until a break or an overflow calls SetupLine again. StartDocument must
 * come first, since both expect an open line. The overflow tests of look-ahead and walk must
 * agree, or lines would be aligned for text they do not hold.
 */
#include "render/pixel_text_layout.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "render/color_value.h"
#include "render/pixel_text_block.h"
#include "render/pixel_text_font_engine.h"
#include "render/pixel_text_position_search_parameter.h"

namespace render {

namespace {

constexpr QChar LineBreak(13);

const TPixelTextBlock &FirstLeaf(const TPixelTextBlock &root)
{
    const TPixelTextBlock *block = &root;
    while (!block->IsLeaf())
        block = block->Child(0);
    return *block;
}

}  // namespace

TPixelTextLayout::TPixelTextLayout(TPixelTextBlock &root, TPixelTextDrawParameter &parameter, QPainter *canvas)
    : root_(root), parameter_(parameter), status_(parameter.Status), canvas_(canvas),
      engine_(CurrentPixelTextFontEngine())
{
    // A null clip_ makes Visible accept every cell; toAlignedRect rounds outwards, so cells
    // touched by a fractional clip edge are kept.
    if (canvas_ && canvas_->hasClipping())
        clip_ = canvas_->clipBoundingRect().toAlignedRect();
}

const TPixelTextFont &TPixelTextLayout::FontOf(const TPixelTextBlock &leaf) const
{
    return engine_.GetFont(leaf.GetFontName(), leaf.GetFontSize(), leaf.GetFontBold());
}

TPixelTextMetrics TPixelTextLayout::MetricsOf(const TPixelTextBlock &leaf) const
{
    const auto [ascent, descent] = FontOf(leaf).GetLineMetrics(parameter_.Scale);
    return {ascent, descent};
}

// The forward walk from character `from` of a leaf: the rest of that leaf,
// then, climbing one level at a time, the blocks that follow the one just
// left, each entirely and depth first. The visitor is told of every block
// entered (Enter), every leaf without text passed (EmptyLeaf) and every
// character (Char, which answers false to stop the walk).
template <class Visitor>
void TPixelTextLayout::WalkForward(const TPixelTextBlock &leaf, int from, Visitor &visitor)
{
    visitor.Enter(leaf);
    if (!WalkLeaf(leaf, from, visitor))
        return;
    for (const TPixelTextBlock *block = &leaf; block->Parent(); block = block->Parent()) {
        const TPixelTextBlock &parent = *block->Parent();
        // Entering the parent while climbing lets its alignment replace the leaf's in MeasureLine
        // once the line runs past the leaf's end.
        visitor.Enter(parent);
        for (int i = parent.IndexOf(block) + 1; i < parent.ChildCount(); ++i) {
            if (!WalkSubtree(*parent.Child(i), visitor))
                return;
        }
    }
}

template <class Visitor>
bool TPixelTextLayout::WalkLeaf(const TPixelTextBlock &leaf, int from, Visitor &visitor)
{
    if (leaf.Text.isEmpty()) {
        visitor.EmptyLeaf(leaf);
        return true;
    }
    // A break that is the leaf's last character starts the next line at Text.size(); the leaf then
    // adds nothing and the walk goes on to the following blocks.
    if (from >= leaf.Text.size())
        return true;
    const TPixelTextFont &font = FontOf(leaf);
    for (qsizetype i = from; i < leaf.Text.size(); ++i) {
        if (!visitor.Char(leaf, font, leaf.Text[i], i == from))
            return false;
    }
    return true;
}

template <class Visitor>
bool TPixelTextLayout::WalkSubtree(const TPixelTextBlock &block, Visitor &visitor)
{
    visitor.Enter(block);
    if (block.IsLeaf())
        return WalkLeaf(block, 0, visitor);
    for (int i = 0; i < block.ChildCount(); ++i) {
        if (!WalkSubtree(*block.Child(i), visitor))
            return false;
    }
    return true;
}

std::pair<int, int> TPixelTextLayout::MeasureLine(const TPixelTextBlock &leaf, int from)
{
    struct Visitor {
        const TPixelTextDrawParameter &parameter;
        int width = 0;
        int align = 0;
        void Enter(const TPixelTextBlock &block) { align = block.GetTextAlign(); }
        void EmptyLeaf(const TPixelTextBlock &) {}
        bool Char(const TPixelTextBlock &, const TPixelTextFont &font, QChar c, bool)
        {
            if (c == LineBreak)
                return false;
            const int w = font.GetCharWidth(parameter.Scale, c.unicode());
            // An exact fit stays on the line: with a wrap width of 20 and characters 8 wide, 16
            // fits, 24 does not, and the width returned is 16.
            if (parameter.Wrapping() && parameter.WrapWidth() < width + w)
                return false;
            width += w;
            return true;
        }
    } visitor{parameter_};
    WalkForward(leaf, from, visitor);
    return {visitor.width, visitor.align};
}

TPixelTextLayout::LineHeight TPixelTextLayout::MeasureLineHeight(const TPixelTextBlock &leaf, int from, int startX)
{
    struct Visitor {
        TPixelTextLayout &layout;
        int run;
        LineHeight result;
        void Enter(const TPixelTextBlock &) {}
        void Contribute(const TPixelTextBlock &leaf)
        {
            const TPixelTextMetrics metrics = layout.MetricsOf(leaf);
            result.Metrics.Ascent = std::max(result.Metrics.Ascent, metrics.Ascent);
            result.Metrics.Descent = std::max(result.Metrics.Descent, metrics.Descent);
            if (!result.HasFirst) {
                result.First = metrics;
                result.HasFirst = true;
            }
        }
        void EmptyLeaf(const TPixelTextBlock &leaf) { Contribute(leaf); }
        bool Char(const TPixelTextBlock &leaf, const TPixelTextFont &font, QChar c, bool firstInLeaf)
        {
            // The font counts before the character is tested, so a break or an overflowing
            // character that opens a leaf still adds that leaf's metrics to the line.
            if (firstInLeaf)
                Contribute(leaf);
            if (c == LineBreak)
                return false;
            const int w = font.GetCharWidth(layout.parameter_.Scale, c.unicode());
            if (layout.parameter_.Wrapping() && layout.parameter_.WrapWidth() < run + w)
                return false;
            run += w;
            return true;
        }
    } visitor{*this, startX, {}};
    WalkForward(leaf, from, visitor);
    return visitor.result;
}

TPixelTextMetrics TPixelTextLayout::SetupLine(const TPixelTextBlock &leaf, int from, LineStart start, int documentY)
{
    status_.SetX(0);
    const auto [width, align] = MeasureLine(leaf, from);
    if (parameter_.Wrapping()) {
        if (align == 1)
            status_.SetX((parameter_.WrapWidth() - width) / 2);
        else if (align == 2)
            status_.SetX(parameter_.WrapWidth() - width);
    }
    // Y moves down by the height of the line being left, so this must run before SetLineMetrics
    // replaces that height.
    if (start == LineStart::Document)
        status_.SetY(documentY);
    else
        status_.SetY(status_.Y + status_.GetLineHeight());
    LineHeight height = MeasureLineHeight(leaf, from, status_.X);
    // After a break at the very end of the text no run contributes; the leaf's own font then gives
    // the empty line its height.
    if (start == LineStart::Break && height.Metrics == TPixelTextMetrics())
        height.Metrics = MetricsOf(leaf);
    status_.SetLineMetrics(height.Metrics);
    return height.HasFirst ? height.First : MetricsOf(leaf);
}

void TPixelTextLayout::StartDocument(const TPixelTextBlock &firstLeaf)
{
    status_.Reset();
    SetupLine(firstLeaf, 0, LineStart::Document);
    const unsigned char align = parameter_.VerticalAlign;
    if (parameter_.Height <= 0 || (align != 1 && align != 2))
        return;
    // The first pass runs without a canvas, purely to obtain the text's extent in MaxY. It moves
    // the pen to the end, so the status is reset and the first line set up anew.
    QPainter *canvas = canvas_;
    canvas_ = nullptr;
    DrawBlock(root_);
    canvas_ = canvas;
    // A height of 50 at scale 2 with MaxY 60 leaves 40, so the text starts at 20 when centred and
    // at 40 when bottom-aligned. Text taller than the box gives a negative start.
    const int free = parameter_.Height * parameter_.Scale - status_.MaxY;
    status_.Reset();
    SetupLine(firstLeaf, 0, LineStart::Document, align == 1 ? free / 2 : free);
}

void TPixelTextLayout::Draw()
{
    StartDocument(FirstLeaf(root_));
    DrawBlock(root_);
}

bool TPixelTextLayout::Visible(int x, int y, int width, int height) const
{
    return clip_.isNull() || clip_.intersects(QRect(x, y, width, height));
}

void TPixelTextLayout::DrawBlock(const TPixelTextBlock &block)
{
    if (!block.IsLeaf()) {
        for (int i = 0; i < block.ChildCount(); ++i)
            DrawBlock(*block.Child(i));
        return;
    }
    if (block.Text.isEmpty())
        return;
    const TPixelTextFont &font = FontOf(block);
    const int ascent = font.GetLineMetrics(parameter_.Scale).first;
    const QColor color = ColorFromValue(block.GetFontColor());
    const QPalette palette = QGuiApplication::palette();
    const bool holdsStart = parameter_.SelectionStart.GetBlock() == &block;
    const bool holdsEnd = parameter_.SelectionEnd.GetBlock() == &block;
    const int left = parameter_.DrawRect.left();
    const int top = parameter_.DrawRect.top();
    const int length = int(block.Text.size());
    // SelectionStart.Index counts the characters before the selection while i is 1-based: with an
    // index of 2, highlighting starts at i = 3.
    const auto selectionStartTest = [&](int i) {
        if (!status_.Highlight && holdsStart && i == parameter_.SelectionStart.Index + 1)
            status_.Highlight = true;
    };
    for (int i = 1; i <= length; ++i) {
        const QChar c = block.Text[i - 1];
        if (c == LineBreak) {
            SetupLine(block, i, LineStart::Break);
            selectionStartTest(i);
        } else {
            const int w = font.GetCharWidth(parameter_.Scale, c.unicode());
            // The overflowing character itself, i - 1 counted from 0, opens the new line. The test
            // is made once per character, so one wider than the wrap width is still placed and the
            // walk moves on.
            if (parameter_.Wrapping() && parameter_.WrapWidth() < status_.X + w)
                SetupLine(block, i - 1, LineStart::Wrap);
            selectionStartTest(i);
            if (canvas_ && Visible(status_.X + left, status_.Y + top, w, status_.GetLineHeight())) {
                if (status_.Highlight)
                    canvas_->fillRect(status_.X + left, status_.Y + top, w, status_.GetLineHeight(),
                                      palette.color(QPalette::Highlight));
                canvas_->setBrush(status_.Highlight ? palette.color(QPalette::HighlightedText) : color);
                // Lowering the glyph by the difference in ascent puts it on the shared baseline: a
                // line ascent of 12 and a font ascent of 8 give 4.
                font.DrawChar(*canvas_, parameter_.Scale, status_.X + left,
                              status_.Y + top + status_.LineAscent - ascent, c.unicode());
            }
            status_.SetX(status_.X + w);
        }
        // A start index equal to the length matches no character above, so highlighting begins
        // here for the leaf that follows. The test also fires after a selection that ended earlier
        // in the same leaf: with length 5, start 1 and end 3, it switches on at i = 5 and the next
        // test switches it off again.
        if (!status_.Highlight && holdsStart && i == length)
            status_.Highlight = true;
        if (status_.Highlight && holdsEnd && (i == parameter_.SelectionEnd.Index || i == length))
            status_.Highlight = false;
    }
}

void TPixelTextLayout::FindPosition(const TPixelTextPositionSearchParameter &search, TPixelTextPosition &position)
{
    status_.Reset();
    position.Clear();
    const TPixelTextBlock &firstLeaf = FirstLeaf(root_);
    // This trial line supplies the caret for an empty text; for other text StartDocument resets
    // the status and starts over.
    SetupLine(firstLeaf, 0, LineStart::Document);
    const int x0 = status_.X;
    const int height = status_.GetLineHeight();
    int d = 0;
    if (parameter_.Height > 0 && parameter_.VerticalAlign == 1)
        d = (parameter_.Height * parameter_.Scale - height) / 2;
    else if (parameter_.Height > 0 && parameter_.VerticalAlign == 2)
        d = parameter_.Height * parameter_.Scale - height;
    if (root_.IsEmpty()) {
        position.SetBlock(&root_);
        position.Index = 1;
        position.Offset = 1;
        position.CaretPoint = QPoint(x0, d);
        position.CaretHeight = height - 1;
        return;
    }
    StartDocument(firstLeaf);
    FindInBlock(root_, search, position);
}

// `position` describes the place before the character being tested, so a match just returns and
// leaves it there; it moves on only after the tests fail. When nothing matches it ends up after
// the last character passed.
bool TPixelTextLayout::FindInBlock(TPixelTextBlock &block, const TPixelTextPositionSearchParameter &search,
                                   TPixelTextPosition &position)
{
    if (!block.IsLeaf()) {
        for (int i = 0; i < block.ChildCount(); ++i) {
            if (FindInBlock(*block.Child(i), search, position))
                return true;
        }
        return false;
    }
    if (block.Text.isEmpty())
        return false;
    const TPixelTextFont &font = FontOf(block);
    const TPixelTextMetrics f = MetricsOf(block);
    // A caret height of 0 marks a search that has not reached any text yet; the position then
    // starts before the first character.
    if (position.CaretHeight == 0) {
        position.SetBlock(&block);
        position.Index = 0;
        position.CaretPoint = QPoint(status_.X, status_.Y);
        position.CaretHeight = f.Ascent + f.Descent - 1;
    }
    const bool byPoint = search.Kind == TPixelTextPositionSearchParameter::skPoint;
    const bool byOffset = search.Kind == TPixelTextPositionSearchParameter::skOffset;
    const bool byLine = search.Kind == TPixelTextPositionSearchParameter::skLineColumn;
    const QPoint p = search.Point;
    const auto onLine = [&] { return status_.Y <= p.y() && p.y() <= status_.Y + status_.GetLineHeight(); };
    int lastWidth = 0;
    const int length = int(block.Text.size());
    for (int i = 1; i <= length; ++i) {
        const QChar c = block.Text[i - 1];
        if (c == LineBreak) {
            // At a break, a point from the last character onwards, or a column beyond the line's
            // end, settles on the end of this line.
            if ((byOffset && search.Offset == position.Offset) || (byLine && search.Line == position.Line)
                || (byPoint && p.x() >= status_.X - lastWidth && onLine()))
                return true;
            const TPixelTextMetrics first = SetupLine(block, i, LineStart::Break);
            position.SetBlock(&block);
            position.Index = i;
            ++position.Offset;
            ++position.Line;
            position.Column = 0;
            position.CaretPoint = QPoint(status_.X, status_.Y);
            position.CaretHeight = first.Ascent + first.Descent - 1;
            continue;
        }
        const int w = font.GetCharWidth(parameter_.Scale, c.unicode());
        lastWidth = w;
        if (parameter_.Wrapping() && parameter_.WrapWidth() < status_.X + w) {
            // Point and line searches stop at the end of the old line. An offset is left to the
            // test below, after the wrap, and so lands at the start of the new line. Index and
            // Offset stay as they are, because a wrap consumes no character.
            if ((byPoint && p.x() >= status_.X - w && onLine()) || (byLine && search.Line == position.Line))
                return true;
            SetupLine(block, i - 1, LineStart::Wrap);
            ++position.Line;
            position.Column = 0;
            position.CaretPoint = QPoint(status_.X, status_.Y);
        }
        // A point in the first third of a cell falls before the character, a later one after it:
        // at X 30 and width 9, 33 stops here and 34 goes on. A point above 0 stops at the first
        // character that is no break.
        if ((byPoint && p.y() < 0) || (byPoint && status_.X + w / 3 >= p.x() && onLine())
            || (byOffset && search.Offset == position.Offset)
            || (byLine && search.Line == position.Line && search.Column == position.Column))
            return true;
        status_.SetX(status_.X + w);
        position.SetBlock(&block);
        position.Index = i;
        ++position.Offset;
        ++position.Column;
        // The caret sits one pixel left of the next character's cell, except at X 0, and its top
        // is that of the leaf's own font on the shared baseline.
        position.CaretPoint = QPoint(status_.X > 0 ? status_.X - 1 : status_.X,
                                     status_.Y + status_.LineAscent - f.Ascent);
        position.CaretHeight = f.Ascent + f.Descent - 1;
    }
    return false;
}

}  // namespace render
