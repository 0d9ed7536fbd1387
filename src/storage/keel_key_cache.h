// TKeelKeyCache: the decoded stored values of a table's key fields, kept by
// record number for the probes of later searches, and the sort keys of the
// texts among them (AppendLocaleSortKey), made when a search first compares
// with one. An entry holds while the record's data position is the one it
// was stored for; the writer of a value that changes in place forgets it.
//
// A probe of a binary search touches records all over the table, so a sort
// key's first bytes lie in one small slot per record, which decides most
// comparisons on its own; the rest of the key is read only on a tie there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace storage {

class TKeelKeyCache {
public:
    static constexpr std::size_t kPrefixSize = 16;
    using TPrefix = std::array<std::uint8_t, kPrefixSize>;

    // A search key's sort key, made once for all the probes of a search.
    struct TSearchKey {
        std::string Key;
        TPrefix Prefix{};
        void Make(std::string_view text, bool caseInsensitive);
    };

    // Forgets every value.
    void Clear() { columns_.clear(); }
    // The value of Field of record RecordNumber (its Width bytes and a zero)
    // when stored for the data at DataPosition, else null.
    const std::uint8_t *Find(std::int32_t field, std::int32_t recordNumber, std::int32_t dataPosition) const;
    // Room for that value, which the caller fills; it then counts as stored
    // (its sort keys made again). Records is the table's record count, to
    // size a new column once.
    std::uint8_t *Store(std::int32_t field, std::int32_t width, std::int32_t recordNumber, std::int32_t dataPosition,
                        std::size_t records);
    // Forgets the values of a record in every field.
    void Forget(std::int32_t recordNumber);
    // Order (-1, 0, +1) of the text Key against the text stored for Field of
    // the record at DataPosition, by their sort keys; false when that value
    // is not stored.
    bool CompareText(const TSearchKey &key, std::int32_t field, std::int32_t recordNumber, std::int32_t dataPosition,
                     bool caseInsensitive, std::int32_t &order);

private:
    // One record's sort key: the data position it was made for (0: none),
    // where the whole key lies in the column's bytes, and its first bytes.
    struct TSortSlot {
        std::int32_t Position = 0;
        std::uint32_t Start = 0;
        std::uint32_t Size = 0;
        TPrefix Prefix{};
    };
    // The sort keys of one column for one case option, end to end in Bytes;
    // a replaced key leaves its bytes behind until the keys are packed.
    struct TSortKeys {
        std::vector<TSortSlot> Slots;
        std::string Bytes;
        std::size_t Dead = 0;
    };
    // One field's values, Stride bytes each, and the data position each was
    // stored for (0: none).
    struct TColumn {
        std::size_t Stride = 0;
        std::vector<std::uint8_t> Values;
        std::vector<std::int32_t> Positions;
        TSortKeys Sorted[2];
    };
    static void Pack(TSortKeys &keys);
    static void MakeSortKey(TColumn &column, TSortKeys &keys, std::size_t recordNumber, bool caseInsensitive);

    std::vector<TColumn> columns_;
};

}  // namespace storage
