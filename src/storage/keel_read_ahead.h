// TKeelReadAhead: stretches of a database file read ahead into memory, for
// the reads that follow while one handle holds the file alone. The file
// layer owns one, fills it on request, serves a read from it when a single
// stretch holds all of the read's bytes, copies its own writes into the
// stretches they touch, and empties it when its hold of the file ends. The
// stretches kept come to at most kBudget bytes; the oldest go first.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace storage {

class TKeelReadAhead {
public:
    static constexpr std::int64_t kBudget = 16 * 1024 * 1024;

    bool Empty() const { return extents_.empty(); }
    // True when one stretch holds [Position, Position + Count).
    bool Holds(std::int64_t position, std::int64_t count) const;
    // Copies [Position, Position + Count) to Buffer; false when no stretch
    // holds all of it.
    bool Read(std::int64_t position, void *buffer, std::int64_t count) const;
    // Keeps Bytes, read from the file at Position.
    void Add(std::int64_t position, std::vector<std::uint8_t> bytes);
    // Bytes written to the file at Position: the stretches follow.
    void Patch(std::int64_t position, const void *buffer, std::int64_t count);
    void Clear();

private:
    struct TExtent {
        std::int64_t Start = 0;
        std::vector<std::uint8_t> Bytes;
    };
    const TExtent *Find(std::int64_t position, std::int64_t count) const;

    std::deque<TExtent> extents_;
    std::int64_t bytes_ = 0;
};

}  // namespace storage
