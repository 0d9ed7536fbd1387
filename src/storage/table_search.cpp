/*
 * Finds records by key values, either through the ordered list of an index or by walking the list
 * on show. FindLocateIndex tells whether an index fits the key fields: its number suits
 * LocateInIndex, while -1 leaves LocateByScan, which needs no index. Both of these answer
 * positions in the shown list, whereas FindRangeBounds answers positions in the index's full list.
 * The scan and the walk over duplicates share TValueComparer, so they judge equality alike.
 */
#include "storage/table_search.h"

#include "storage/expr_node.h"
#include "storage/expr_nodes.h"
#include "storage/keel_field_types.h"
#include "storage/optim_blob_stream.h"

#include <algorithm>
#include <cstring>

namespace storage {
namespace {

bool IsLocateStringType(std::int32_t fieldType)
{
    return fieldType == ftString || fieldType == ftFixedChar || fieldType == ftWideString;
}

// Where a record of the index list stands in the list the component shows:
// often the index list itself, else by record number (a binary search when
// the list is in record order, a scan otherwise).
std::int32_t ShownPosition(const TRecordList &shown, bool shownInRecordOrder, const TRecordList &full,
                           std::int32_t fullPosition)
{
    const TRecordListItem &item = full[static_cast<std::size_t>(fullPosition)];
    // Equal sizes do more than hint that the lists are the same: they also keep the subscript into
    // shown within range.
    if (shown.size() == full.size() && shown[static_cast<std::size_t>(fullPosition)] == item)
        return fullPosition;
    if (shownInRecordOrder) {
        // lower_bound stops at the first number not below the one sought, so the match must still
        // be checked. With 2, 5, 9 shown and 6 sought it stops at 9, and the answer is -1.
        auto found = std::lower_bound(shown.begin(), shown.end(), item.RecordNumber,
                                      [](const TRecordListItem &a, std::int32_t n) { return a.RecordNumber < n; });
        return found != shown.end() && found->RecordNumber == item.RecordNumber
                   ? static_cast<std::int32_t>(found - shown.begin())
                   : -1;
    }
    return TKeelTableIO::PositionInList(shown, item.RecordNumber);
}

// Compares one key value with one stored value as the table layer does.
class TValueComparer {
public:
    TValueComparer()
    {
        // These two nodes serve every comparison; Equal only changes their type, data pointer and
        // partial length.
        Key = Nodes.NewNode(nkConstant, ftUnknown, nullptr, nullptr, 0, 0);
        Stored = Nodes.NewNode(nkConstant, ftUnknown, nullptr, nullptr, 0, 0);
    }

    // The nodes borrow the key's bytes, KeyCopy and stored without owning them, so their pointers
    // mean something only during the call. The key's field type decides how both sides are read;
    // stored must hold a value of the same field.
    bool Equal(const TFieldBufferItem &key, std::vector<std::uint8_t> &stored, bool caseInsensitive, bool partial)
    {
        auto type = static_cast<TFieldType>(key.FieldType);
        const void *keyData = key.Buffer;
        if (IsBlobFieldType(key.FieldType)) {
            TOptimBlobStream *blob = key.Blob();
            // A blob key is copied out of its stream, ended with a zero byte and compared as a
            // memo.
            KeyCopy.assign(blob->Memory(), blob->Memory() + blob->GetSize());
            KeyCopy.push_back(0);
            keyData = KeyCopy.data();
            type = ftMemo;
        } else if (IsStringFieldType(key.FieldType)) {
            // Exactly Size bytes are copied and a zero is added, so strlen below finds an end even
            // when the string fills its whole field.
            const auto *bytes = static_cast<const std::uint8_t *>(key.Buffer);
            KeyCopy.assign(bytes, bytes + key.Size);
            KeyCopy.push_back(0);
            keyData = KeyCopy.data();
            type = ftString;
        }
        const bool text = IsTextType(type);
        Key->DataType = Stored->DataType = type;
        Key->Data = const_cast<void *>(keyData);
        Stored->Data = stored.data();
        // The key's length limits a partial comparison: the key "Smi" gives 3. Whole comparisons
        // and types that are not text get -1.
        const std::int32_t partialLength =
            partial && text ? static_cast<std::int32_t>(std::strlen(static_cast<const char *>(keyData))) : -1;
        Key->PartialLength = Stored->PartialLength = partialLength;
        TFilterOptions options = partial ? 0 : foNoPartialCompare;
        if (caseInsensitive)
            options |= foCaseInsensitive;
        return TExprNode::CompareValues(*Key, *Stored, options) == 0;
    }

private:
    TExprNodes Nodes{nullptr};
    TExprNode *Key = nullptr;
    TExprNode *Stored = nullptr;
    std::vector<std::uint8_t> KeyCopy;
};

}  // namespace

std::int32_t FindLocateIndex(const TKeelIndexDefs &indexes, const TKeelFieldDefs &fields,
                             const std::vector<std::int32_t> &keyFields, bool caseInsensitive)
{
    // Letter case matters only when a string takes part; for a key of numbers alone an index of
    // either kind will do.
    const bool anyString = std::any_of(keyFields.begin(), keyFields.end(), [&fields](std::int32_t field) {
        return IsLocateStringType(fields.Items(field).FieldType);
    });
    for (std::int32_t i = 0; i < indexes.Count(); ++i) {
        const TKeelIndexDef &index = indexes.Items(i);
        if (anyString && ((index.Options & tiCaseInsensitive) != 0) != caseInsensitive)
            continue;
        // Order and length must both agree: key fields 2, 0 match neither an index on 0, 2 nor one
        // on 2, 0, 1.
        if (std::vector<std::int32_t>(index.FieldIdxes.begin(), index.FieldIdxes.end()) == keyFields)
            return i;
    }
    return -1;
}

std::int32_t LocateInIndex(TKeelTableIO &table, std::int32_t indexNumber, const TFieldBuffers &key, bool partial,
                           const TRecordList &shown, bool shownInRecordOrder)
{
    // The list of index n is number n + 1, here and in FindRangeBounds.
    const TRecordList &full = table.List(indexNumber + 1);
    std::int32_t outcome = soEmpty;
    const std::int32_t first = table.SearchIndexBound(key, full, partial, 0, outcome, true, indexNumber);
    // Covers the empty list too, as long as the search leaves outcome at its starting value
    // soEmpty.
    if (outcome != soEqual)
        return -1;
    // From the first equal entry on while the entries stay equal: most keys
    // are found at once, a run of duplicates costs one comparison per entry.
    const TKeelIndexDef &index = table.IndexDefs().Items(indexNumber);
    const bool caseInsensitive = (index.Options & tiCaseInsensitive) != 0;
    TValueComparer comparer;
    std::vector<std::uint8_t> stored;
    for (auto position = static_cast<std::size_t>(first); position < full.size(); ++position) {
        // The search has already found the first entry equal, so its fields are not read again.
        if (position != static_cast<std::size_t>(first)) {
            for (std::int32_t field : index.FieldIdxes) {
                table.ReadFieldData(full[position].DataPosition, field, stored);
                // Equal keys lie together in the index order, so the first entry that differs ends
                // the run and the search.
                if (!comparer.Equal(key.Items(field), stored, caseInsensitive, partial))
                    return -1;
            }
        }
        const std::int32_t shownPosition =
            ShownPosition(shown, shownInRecordOrder, full, static_cast<std::int32_t>(position));
        // An equal entry that is not shown only moves the walk on: if entries 4 and 5 are equal
        // and just 5 is shown, the position of 5 in shown is returned.
        if (shownPosition >= 0)
            return shownPosition;
    }
    return -1;
}

std::int32_t LocateByScan(TKeelTableIO &table, const std::vector<std::int32_t> &keyFields, const TFieldBuffers &key,
                          bool caseInsensitive, bool partial, const TRecordList &shown)
{
    TValueComparer comparer;
    std::vector<std::uint8_t> stored;
    for (std::size_t position = 0; position < shown.size(); ++position) {
        bool match = true;
        for (std::int32_t field : keyFields) {
            table.ReadFieldData(shown[position].DataPosition, field, stored);
            if (!comparer.Equal(key.Items(field), stored, caseInsensitive, partial)) {
                match = false;
                break;
            }
        }
        // With no key fields nothing can differ, so the first shown record is the answer.
        if (match)
            return static_cast<std::int32_t>(position);
    }
    return -1;
}

bool FindRangeBounds(TKeelTableIO &table, std::int32_t indexNumber, const TFieldBuffers &key,
                     std::int32_t fieldCount, std::int32_t &start, std::int32_t &end)
{
    const TRecordList &full = table.List(indexNumber + 1);
    if (full.empty())
        return false;
    std::int32_t outcome = soEmpty;
    std::int32_t first = table.SearchIndexBound(key, full, false, fieldCount, outcome, true, indexNumber);
    // When no entry is equal, the search stops beside the key's place, and soAfter means the key
    // belongs behind that entry. For keys 10, 20, 30 and a sought 25, stopping at 20 moves first
    // from 1 to 2.
    if (outcome == soAfter)
        ++first;
    std::int32_t last = table.SearchIndexBound(key, full, false, fieldCount, outcome, false, indexNumber);
    // The mirror case: stopping at 30 with soBefore moves last from 2 to 1. Together with a start
    // of 2 this gives end < start, the empty range.
    if (outcome == soBefore)
        --last;
    start = first;
    end = last;
    return true;
}

}  // namespace storage
