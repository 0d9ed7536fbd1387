// A caret position in a pixel-text document: the path of blocks from the root
// down to the leaf that holds it, the characters of that leaf before it, its
// document offset, its line and column in the laid-out text and where the
// caret is drawn. Refers to blocks without owning them; a position becomes
// stale when its leaf is freed, which is why callers find positions again by
// offset after an edit.
#pragma once

#include <QPoint>
#include <vector>

namespace render {

class TPixelTextBlock;

class TPixelTextPosition {
public:
    bool IsEmpty() const { return path_.empty(); }
    TPixelTextBlock *GetBlock() const { return path_.empty() ? nullptr : path_.back(); }
    const std::vector<TPixelTextBlock *> &Path() const { return path_; }

    void Assign(const TPixelTextPosition &other) { *this = other; }
    // Positive when `other` lies later in the document, 0 when both are equal.
    int Compare(const TPixelTextPosition &other) const;
    bool SameAs(const TPixelTextPosition &other) const;
    // Moves to another leaf: the path is rebuilt from the root down to it and
    // Index becomes 0. The same leaf changes nothing.
    void SetBlock(TPixelTextBlock *block);
    // Rebuilds the path to the current leaf after the tree changed shape,
    // keeping every number.
    void RefreshPath();
    void Clear();

    int Index = 0;
    int Offset = 0;
    int Line = 0;
    int Column = 0;
    QPoint CaretPoint;
    int CaretHeight = 0;

private:
    int Rank() const;

    std::vector<TPixelTextBlock *> path_;
};

}  // namespace render
