/*
 * Edits a list kept as blocks: blocks_ holds runs of items and starts_, at the same index, the
 * position of each run's first item. A position becomes a block and an offset through BlockOf,
 * which tries hint_ before searching. Each edit must therefore leave starts_ equal to the running
 * sum of the block sizes, size_ equal to their total and no block empty, or later lookups land in
 * the wrong place.
 */
#include "storage/record_list.h"

#include <algorithm>

namespace storage {

void TRecordList::clear()
{
    blocks_.clear();
    starts_.clear();
    size_ = 0;
    hint_ = 0;
}

std::size_t TRecordList::FindBlock(std::size_t position) const
{
    // Finds the first block that starts beyond the position and steps back one: with starts 0,
    // 4096 and 8192, position 5000 gives index 2, so block 1. The end position gives the last
    // block, an empty list 0.
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return after == starts_.begin() ? 0 : static_cast<std::size_t>(after - starts_.begin()) - 1;
}

void TRecordList::RenumberFrom(std::size_t b)
{
    std::size_t start = b == 0 ? 0 : starts_[b - 1] + blocks_[b - 1].size();
    for (; b < blocks_.size(); ++b) {
        starts_[b] = start;
        start += blocks_[b].size();
    }
}

void TRecordList::AddBlock()
{
    blocks_.emplace_back().reserve(kBlockSize);
    // size_ is the new block's start only while it counts exactly the items before it, so callers
    // raise it after filling, not before.
    starts_.push_back(size_);
}

void TRecordList::append(const TRecordListItem *first, const TRecordListItem *last)
{
    while (first != last) {
        if (blocks_.empty() || blocks_.back().size() >= kBlockSize)
            AddBlock();
        std::vector<TRecordListItem> &block = blocks_.back();
        // With 4000 items in the last block and 200 to add, 96 fill it up and the next round puts
        // 104 into a new block.
        const auto take = std::min<std::size_t>(kBlockSize - block.size(), static_cast<std::size_t>(last - first));
        block.insert(block.end(), first, first + take);
        size_ += take;
        first += take;
    }
}

void TRecordList::InsertAt(std::size_t position, const TRecordListItem &item)
{
    // Also covers the empty list, which has no block for BlockOf to find.
    if (position == size_) {
        push_back(item);
        return;
    }
    std::size_t b = BlockOf(position);
    std::vector<TRecordListItem> *block = &blocks_[b];
    if (block->size() >= kBlockSize) {
        // A full block splits in two halves; the item goes into the one
        // that holds its place.
        const std::size_t half = block->size() / 2;
        std::vector<TRecordListItem> upper(block->begin() + static_cast<std::ptrdiff_t>(half), block->end());
        upper.reserve(kBlockSize);
        block->resize(half);
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(upper));
        // A full block starting at 8192 splits at 2048, so its upper half starts at 10240; an
        // insert at 10240 goes there with offset 0.
        starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(b) + 1, starts_[b] + half);
        if (position - starts_[b] >= half)
            ++b;
        // Inserting into blocks_ may have reallocated it, so the old pointer can't be used even
        // when b is unchanged.
        block = &blocks_[b];
    }
    block->insert(block->begin() + static_cast<std::ptrdiff_t>(position - starts_[b]), item);
    ++size_;
    for (std::size_t i = b + 1; i < starts_.size(); ++i)
        ++starts_[i];
    hint_ = b;
}

void TRecordList::EraseAt(std::size_t position)
{
    const std::size_t b = BlockOf(position);
    std::vector<TRecordListItem> &block = blocks_[b];
    block.erase(block.begin() + static_cast<std::ptrdiff_t>(position - starts_[b]));
    --size_;
    if (block.empty()) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
        starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(b));
        hint_ = 0;
        // The following blocks have slid down to index b, so the count starts there and not at b +
        // 1.
        for (std::size_t i = b; i < starts_.size(); ++i)
            --starts_[i];
        return;
    }
    for (std::size_t i = b + 1; i < starts_.size(); ++i)
        --starts_[i];
}

TRecordList::iterator TRecordList::insert(const_iterator position, const TRecordListItem &item)
{
    InsertAt(position.Position(), item);
    return {this, position.Position()};
}

TRecordList::iterator TRecordList::erase(const_iterator position)
{
    EraseAt(position.Position());
    return {this, position.Position()};
}

TRecordList::iterator TRecordList::erase(const_iterator first, const_iterator last)
{
    const std::size_t from = first.Position();
    std::size_t count = last.Position() - from;
    if (count == 0)
        return {this, from};
    if (from == 0 && count == size_) {
        clear();
        return {this, 0};
    }
    // Whole blocks go at once, what is left of the blocks at either end item
    // by item.
    std::size_t b = BlockOf(from);
    while (count > 0) {
        std::vector<TRecordListItem> &block = blocks_[b];
        // The offset is taken from the same position each round because later items slide down to
        // it. Erasing 4000 to 9000 from three full blocks takes 96, then 4096, then 808 items.
        const std::size_t offset = from - starts_[b];
        const std::size_t take = std::min(count, block.size() - offset);
        block.erase(block.begin() + static_cast<std::ptrdiff_t>(offset),
                    block.begin() + static_cast<std::ptrdiff_t>(offset + take));
        size_ -= take;
        count -= take;
        if (block.empty()) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
            starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(b));
        } else {
            ++b;
        }
        // Must run before the next round, which reads starts_[b] for its offset.
        RenumberFrom(std::min(b, blocks_.size()));
    }
    hint_ = 0;
    return {this, from};
}

void TRecordList::Move(std::size_t from, std::size_t to)
{
    if (from == to)
        return;
    const std::size_t b = BlockOf(from);
    // When To lies before the block, the unsigned subtraction wraps to a huge value, so one
    // comparison checks both ends.
    if (to - starts_[b] < blocks_[b].size()) {
        // Both places lie in one block: the items between shift within it.
        std::vector<TRecordListItem> &block = blocks_[b];
        const auto source = block.begin() + static_cast<std::ptrdiff_t>(from - starts_[b]);
        const auto target = block.begin() + static_cast<std::ptrdiff_t>(to - starts_[b]);
        const TRecordListItem item = *source;
        if (target < source)
            std::move_backward(target, source, source + 1);
        else
            std::move(source + 1, target + 1, source);
        *target = item;
        return;
    }
    const TRecordListItem item = (*this)[from];
    EraseAt(from);
    // To counts in the list without the item, which is also its final place: moving 1 to 3 in A B
    // C D E gives A C D B E.
    InsertAt(to, item);
}

bool operator==(const TRecordList &a, const TRecordList &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace storage
