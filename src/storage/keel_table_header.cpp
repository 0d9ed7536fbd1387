/*
 * Tells whether the bytes of a table header can be relied on, working from the counts outward:
 * field entries first, then the index and record counts, then the tab positions and key fields.
 * The order matters, because later loops and comparisons use counts that earlier checks have
 * bounded. The first problem found ends the check.
 */
#include "storage/keel_table_header.h"

#include "storage/keel_field_types.h"

namespace storage {

using namespace keelformat;

std::string TKeelTableHeader::Problem(std::int64_t fileLength) const
{
    // The name goes into the answer only when there is a problem: the
    // header is checked on every write.
    const auto table = [this] { return "table '" + TableName() + "'"; };
    const std::int32_t fieldCount = FieldCount();
    if (fieldCount < 1 || fieldCount > kMaxFields)
        return table() + " has a field count of " + std::to_string(fieldCount);
    for (std::int32_t i = 0; i < fieldCount; ++i) {
        const std::int32_t type = FieldType(i);
        if (!IsStorableFieldType(type))
            return table() + " has field type code " + std::to_string(type);
        const std::int32_t size = FieldDataSize(i);
        if (IsStringFieldType(type) && (size < 1 || size > kMaxStringSize))
            return table() + " has a string size of " + std::to_string(size);
    }
    const std::int32_t indexCount = IndexCount();
    if (indexCount < 0 || indexCount > kMaxIndexes)
        return table() + " has an index count of " + std::to_string(indexCount);
    const std::int32_t recordCount = RecordCount();
    if (recordCount < 0)
        return table() + " has a record count of " + std::to_string(recordCount);
    // Rounds up to whole blocks: one record needs one block, kTabEntries + 1 records need two. The
    // sum is made in 64 bits so that a count near the 32-bit limit cannot overflow.
    const std::int64_t blocks = (static_cast<std::int64_t>(recordCount) + kTabEntries - 1) / kTabEntries;
    if (blocks * kRecordTabBlockSize > fileLength)
        return table() + " counts more records than the file can hold";
    if (recordCount > 0) {
        const std::int32_t tab = RecordTabPosition();
        if (tab < kFileHeaderSize || tab > fileLength - kRecordTabBlockSize)
            return table() + " has its record tab outside the file";
    }
    for (std::int32_t k = 0; k < indexCount; ++k) {
        std::int32_t used = 0;
        for (std::int32_t slot = 0; slot < kMaxIndexFields; ++slot) {
            const std::int32_t field = IndexField(k, slot);
            // The end mark is tested before the range check, which would otherwise report -1 as a
            // bad field number.
            if (field == -1)
                break;
            if (field < 0 || field >= fieldCount)
                return table() + " has an index on field number " + std::to_string(field);
            ++used;
        }
        if (used == 0)
            return table() + " has an index without key fields";
        // Position 0 passes here; TKeelTableIO::LoadLists refuses it with a message that names the
        // index.
        if (recordCount > 0 && IndexTabPosition(k) != 0) {
            const std::int32_t tab = IndexTabPosition(k);
            if (tab < kFileHeaderSize || tab > fileLength - kIndexTabBlockSize)
                return table() + " has an index tab outside the file";
        }
        // Heads are looked at only when there are records: an emptied table keeps 0 there, which
        // would fail against a count of 0.
        if (recordCount > 0 && (IndexHead(k) < -1 || IndexHead(k) >= recordCount))
            return table() + " has an index head of " + std::to_string(IndexHead(k));
    }
    return {};
}

}  // namespace storage
