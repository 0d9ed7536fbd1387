/*
 * Orders and updates places in a block tree. A position keeps the path from the root to its block
 * plus an index; Compare ranks blocks by a depth-first walk and falls back on the index within one
 * block, while SetBlock and RefreshPath rebuild the path by following parents upwards.
 */
#include "render/pixel_text_position.h"

#include <algorithm>

#include "render/pixel_text_block.h"

namespace render {

namespace {

// 1-based place of `target` in a depth-first walk from `from`; the walk's
// length + 1 when it is not found.
int PreorderRank(const TPixelTextBlock *from, const TPixelTextBlock *target)
{
    int count = 0;
    std::vector<const TPixelTextBlock *> pending{from};
    while (!pending.empty()) {
        const TPixelTextBlock *block = pending.back();
        pending.pop_back();
        ++count;
        if (block == target)
            return count;
        // Children are pushed last to first so that the first one is popped, and counted, next.
        for (int i = block->ChildCount() - 1; i >= 0; --i)
            pending.push_back(block->Child(i));
    }
    return count + 1;
}

}  // namespace

int TPixelTextPosition::Rank() const
{
    return path_.empty() ? 0 : PreorderRank(path_.front(), path_.back());
}

int TPixelTextPosition::Compare(const TPixelTextPosition &other) const
{
    // The result is positive when `other` lies later: index 2 against 5 gives 3. Within one block
    // the tree walks are skipped.
    if (!path_.empty() && path_.size() == other.path_.size() && GetBlock() == other.GetBlock())
        return other.Index - Index;
    const int rankDifference = other.Rank() - Rank();
    return rankDifference != 0 ? rankDifference : other.Index - Index;
}

bool TPixelTextPosition::SameAs(const TPixelTextPosition &other) const
{
    return Compare(other) == 0 && CaretPoint == other.CaretPoint && CaretHeight == other.CaretHeight;
}

void TPixelTextPosition::SetBlock(TPixelTextBlock *block)
{
    // An unchanged block keeps its Index; a new one sets it to 0, so callers assign Index after
    // this call.
    if (block == GetBlock())
        return;
    path_.clear();
    for (TPixelTextBlock *b = block; b; b = b->Parent())
        path_.push_back(b);
    std::reverse(path_.begin(), path_.end());
    Index = 0;
}

void TPixelTextPosition::RefreshPath()
{
    // The block is read before path_ is cleared; unlike SetBlock, this rebuilds the path for the
    // same block and keeps Index.
    TPixelTextBlock *block = GetBlock();
    path_.clear();
    for (TPixelTextBlock *b = block; b; b = b->Parent())
        path_.push_back(b);
    std::reverse(path_.begin(), path_.end());
}

void TPixelTextPosition::Clear() { *this = TPixelTextPosition(); }

}  // namespace render
