#include "storage/keel_read_ahead.h"

#include <algorithm>
#include <cstring>

namespace storage {

const TKeelReadAhead::TExtent *TKeelReadAhead::Find(std::int64_t position, std::int64_t count) const
{
    // The latest stretches are the likeliest to serve.
    for (auto it = extents_.rbegin(); it != extents_.rend(); ++it)
        if (position >= it->Start && position + count <= it->End())
            return &*it;
    return nullptr;
}

bool TKeelReadAhead::Holds(std::int64_t position, std::int64_t count) const
{
    return Find(position, count) != nullptr;
}

bool TKeelReadAhead::Covers(std::int64_t position, std::int64_t count) const
{
    // From the start on, each step goes to the farthest end of a stretch
    // that holds the next byte.
    const std::int64_t end = position + count;
    while (position < end) {
        std::int64_t reach = position;
        for (const TExtent &extent : extents_)
            if (extent.Start <= position && extent.End() > reach)
                reach = extent.End();
        if (reach == position)
            return false;
        position = reach;
    }
    return true;
}

const std::uint8_t *TKeelReadAhead::Bytes(std::int64_t position, std::int64_t count) const
{
    const TExtent *extent = Find(position, count);
    return extent ? extent->Bytes.Data() + (position - extent->Start) : nullptr;
}

bool TKeelReadAhead::Read(std::int64_t position, void *buffer, std::int64_t count) const
{
    const std::uint8_t *bytes = Bytes(position, count);
    if (!bytes)
        return false;
    if (count > 0)
        std::memcpy(buffer, bytes, static_cast<std::size_t>(count));
    return true;
}

void TKeelReadAhead::Add(std::int64_t position, TBytes bytes)
{
    bytes_ += static_cast<std::int64_t>(bytes.Size());
    extents_.push_back({position, std::move(bytes)});
    while (bytes_ > kBudget && extents_.size() > 1) {
        bytes_ -= static_cast<std::int64_t>(extents_.front().Bytes.Size());
        extents_.pop_front();
    }
}

void TKeelReadAhead::Patch(std::int64_t position, const void *buffer, std::int64_t count)
{
    const auto *bytes = static_cast<const std::uint8_t *>(buffer);
    for (TExtent &extent : extents_) {
        const std::int64_t from = std::max(position, extent.Start);
        const std::int64_t to = std::min(position + count, extent.End());
        if (from < to)
            std::memcpy(extent.Bytes.Data() + (from - extent.Start), bytes + (from - position),
                        static_cast<std::size_t>(to - from));
    }
}

void TKeelReadAhead::Clear()
{
    extents_.clear();
    bytes_ = 0;
}

}  // namespace storage
