/*
 * Keeps decoded field values in one column per field, indexed by record number, with two sets of
 * sort keys beside them, one per case option. The caller asks Find first and, on null, fills the
 * room Store returns; CompareText then builds the sort key it needs from that value. Each entry
 * carries the data position it was made for, and 0 marks an empty one, so callers must pass data
 * positions other than 0.
 */
#include "storage/keel_key_cache.h"

#include "storage/expr_node_text.h"

#include <algorithm>
#include <cstring>

namespace storage {

namespace {

void FillPrefix(std::string_view key, TKeelKeyCache::TPrefix &prefix)
{
    // Zeros past the end of a short key make its prefix comparable, but also let "a" tie with "a"
    // followed by a zero byte; CompareText settles such ties by length.
    prefix.fill(0);
    std::memcpy(prefix.data(), key.data(), std::min(key.size(), prefix.size()));
}

std::uint64_t BigEndianAt(const std::uint8_t *bytes)
{
    std::uint64_t value = 0;
    // The first byte ends up highest, so comparing the integers gives byte order: 01 00 ... ranks
    // above 00 FF ..., whatever the byte order of the machine.
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// Byte order of two prefixes (as memcmp gives it).
int ComparePrefixes(const TKeelKeyCache::TPrefix &a, const TKeelKeyCache::TPrefix &b)
{
    // Eight bytes a step, so two steps for 16; kPrefixSize has to stay a multiple of 8 or the last
    // step reads past the array.
    for (std::size_t at = 0; at < a.size(); at += 8) {
        const std::uint64_t x = BigEndianAt(a.data() + at);
        const std::uint64_t y = BigEndianAt(b.data() + at);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace

void TKeelKeyCache::TSearchKey::Make(std::string_view text, bool caseInsensitive)
{
    Key.clear();
    AppendLocaleSortKey(text, caseInsensitive, Key);
    FillPrefix(Key, Prefix);
}

const std::uint8_t *TKeelKeyCache::Find(std::int32_t field, std::int32_t recordNumber,
                                        std::int32_t dataPosition) const
{
    const auto f = static_cast<std::size_t>(field);
    const auto r = static_cast<std::size_t>(recordNumber);
    // A negative field or record number becomes a huge unsigned value here and fails the range
    // tests.
    if (f >= columns_.size() || r >= columns_[f].Positions.size() || columns_[f].Positions[r] != dataPosition)
        return nullptr;
    return columns_[f].Values.data() + r * columns_[f].Stride;
}

std::uint8_t *TKeelKeyCache::Store(std::int32_t field, std::int32_t width, std::int32_t recordNumber,
                                   std::int32_t dataPosition, std::size_t records)
{
    const auto f = static_cast<std::size_t>(field);
    const auto r = static_cast<std::size_t>(recordNumber);
    if (columns_.size() <= f)
        columns_.resize(f + 1);
    TColumn &column = columns_[f];
    // Width must stay the same for a field until Clear, since the values already held are laid out
    // by it. With width 20 the stride is 21 and record 3 starts at byte 63.
    column.Stride = static_cast<std::size_t>(width) + 1;
    if (column.Positions.size() <= r) {
        // The record itself always fits, even if the count passed is behind: record 5 with 100
        // records makes 100 entries, with 3 records it makes 6.
        column.Positions.resize(std::max(r + 1, records), 0);
        column.Values.resize(column.Positions.size() * column.Stride);
    }
    column.Positions[r] = dataPosition;
    // The new value may have the same data position as the old one, so the position alone would
    // not show that the sort keys are stale.
    for (TSortKeys &keys : column.Sorted)
        if (r < keys.Slots.size())
            keys.Slots[r].Position = 0;
    // The pointer holds until the column's values grow or the cache is cleared, so the caller
    // fills the room at once.
    return column.Values.data() + r * column.Stride;
}

void TKeelKeyCache::Forget(std::int32_t recordNumber)
{
    const auto r = static_cast<std::size_t>(recordNumber);
    for (TColumn &column : columns_) {
        if (r < column.Positions.size())
            column.Positions[r] = 0;
        for (TSortKeys &keys : column.Sorted)
            if (r < keys.Slots.size())
                keys.Slots[r].Position = 0;
    }
}

bool TKeelKeyCache::CompareText(const TSearchKey &key, std::int32_t field, std::int32_t recordNumber,
                                std::int32_t dataPosition, bool caseInsensitive, std::int32_t &order)
{
    const auto f = static_cast<std::size_t>(field);
    const auto r = static_cast<std::size_t>(recordNumber);
    if (f >= columns_.size())
        return false;
    TColumn &column = columns_[f];
    TSortKeys &keys = column.Sorted[caseInsensitive ? 1 : 0];
    // A sort key made for this data position is used as it is; otherwise one is made, provided the
    // value itself is held for that position.
    if (r >= keys.Slots.size() || keys.Slots[r].Position != dataPosition) {
        if (r >= column.Positions.size() || column.Positions[r] != dataPosition)
            return false;
        MakeSortKey(column, keys, r, caseInsensitive);
        keys.Slots[r].Position = dataPosition;
    }
    const TSortSlot &slot = keys.Slots[r];
    int result = ComparePrefixes(key.Prefix, slot.Prefix);
    if (result == 0) {
        // Equal first bytes: keys that end within them order by length (the
        // longer one has zeros where the other ends), longer ones by the rest.
        if (key.Key.size() <= kPrefixSize && slot.Size <= kPrefixSize)
            result = key.Key.size() < slot.Size ? -1 : (key.Key.size() > slot.Size ? 1 : 0);
        else
            result = std::string_view(key.Key).compare(std::string_view(keys.Bytes.data() + slot.Start, slot.Size));
    }
    // The string comparison may return any negative or positive number; callers get exactly -1, 0
    // or 1.
    order = result < 0 ? -1 : (result > 0 ? 1 : 0);
    return true;
}

void TKeelKeyCache::MakeSortKey(TColumn &column, TSortKeys &keys, std::size_t recordNumber, bool caseInsensitive)
{
    if (keys.Slots.size() <= recordNumber)
        keys.Slots.resize(std::max(recordNumber + 1, column.Positions.size()));
    TSortSlot &slot = keys.Slots[recordNumber];
    // Bytes left behind by replaced keys are given back once they outweigh
    // the live ones.
    keys.Dead += slot.Size;
    // Set to 0 before Pack runs: the slot may still carry its old position, and Pack would
    // otherwise copy the replaced key along.
    slot.Size = 0;
    if (keys.Dead > keys.Bytes.size() / 2 && keys.Bytes.size() > 64 * 1024)
        Pack(keys);
    const auto *value = reinterpret_cast<const char *>(column.Values.data() + recordNumber * column.Stride);
    // Taken after the possible Pack, which shortens Bytes; the new key goes at the end.
    const std::size_t start = keys.Bytes.size();
    // The text ends at its first zero byte, or at the stride if there is none.
    AppendLocaleSortKey(std::string_view(value, strnlen(value, column.Stride)), caseInsensitive, keys.Bytes);
    slot.Start = static_cast<std::uint32_t>(start);
    slot.Size = static_cast<std::uint32_t>(keys.Bytes.size() - start);
    FillPrefix(std::string_view(keys.Bytes.data() + start, slot.Size), slot.Prefix);
}

void TKeelKeyCache::Pack(TSortKeys &keys)
{
    std::string bytes;
    bytes.reserve(keys.Bytes.size() - keys.Dead);
    for (TSortSlot &slot : keys.Slots) {
        // A forgotten slot loses its bytes here, and with size 0 it adds nothing to Dead when its
        // key is made again.
        if (slot.Position == 0)
            slot.Size = 0;
        const std::size_t start = bytes.size();
        bytes.append(keys.Bytes, slot.Start, slot.Size);
        slot.Start = static_cast<std::uint32_t>(start);
    }
    keys.Bytes = std::move(bytes);
    keys.Dead = 0;
}

}  // namespace storage
