/*
 * Holds file stretches in a queue, newest at the back, and answers reads only from a single
 * stretch that covers them whole. Holds and Read share the lookup in Find; Add drops from the
 * front while bytes_, the running total, is over the budget.
 */
#include "storage/keel_read_ahead.h"

#include <algorithm>
#include <cstring>

namespace storage {

const TKeelReadAhead::TExtent *TKeelReadAhead::Find(std::int64_t position, std::int64_t count) const
{
    // The latest stretches are the likeliest to serve.
    for (auto it = extents_.rbegin(); it != extents_.rend(); ++it)
        if (position >= it->Start &&
            position + count <= it->Start + static_cast<std::int64_t>(it->Bytes.size()))
            return &*it;
    return nullptr;
}

bool TKeelReadAhead::Holds(std::int64_t position, std::int64_t count) const
{
    return Find(position, count) != nullptr;
}

bool TKeelReadAhead::Read(std::int64_t position, void *buffer, std::int64_t count) const
{
    const TExtent *extent = Find(position, count);
    if (!extent)
        return false;
    // An empty read succeeds without touching the buffer, which may then be null.
    if (count > 0)
        std::memcpy(buffer, extent->Bytes.data() + (position - extent->Start), static_cast<std::size_t>(count));
    return true;
}

void TKeelReadAhead::Add(std::int64_t position, std::vector<std::uint8_t> bytes)
{
    bytes_ += static_cast<std::int64_t>(bytes.size());
    extents_.push_back({position, std::move(bytes)});
    // The newest stretch stays even when it alone exceeds the budget.
    while (bytes_ > kBudget && extents_.size() > 1) {
        bytes_ -= static_cast<std::int64_t>(extents_.front().Bytes.size());
        extents_.pop_front();
    }
}

void TKeelReadAhead::Patch(std::int64_t position, const void *buffer, std::int64_t count)
{
    const auto *bytes = static_cast<const std::uint8_t *>(buffer);
    // Stretches may overlap and Find may pick whichever covers a read, so every one touched is
    // updated.
    for (TExtent &extent : extents_) {
        const std::int64_t end = extent.Start + static_cast<std::int64_t>(extent.Bytes.size());
        // A write of 100 bytes at 150 meets a stretch covering 100 to 200 in 150 to 200: the first
        // 50 bytes written go to offset 50.
        const std::int64_t from = std::max(position, extent.Start);
        const std::int64_t to = std::min(position + count, end);
        if (from < to)
            std::memcpy(extent.Bytes.data() + (from - extent.Start), bytes + (from - position),
                        static_cast<std::size_t>(to - from));
    }
}

void TKeelReadAhead::Clear()
{
    extents_.clear();
    bytes_ = 0;
}

}  // namespace storage
