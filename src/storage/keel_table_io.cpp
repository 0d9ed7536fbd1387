/*
 * Keeps one table's records and index orders in memory in step with the database file, and does
 * the reads, searches and writes on them. List 0 holds the live records by record number; list k +
 * 1 holds them in the order of index k, built from that index's chain of links. A write takes the
 * file lock, catches up through SyncWithFile, then changes file, chains and lists together; when
 * an append or update fails part way, the lists are reloaded from the file. Searches compare keys
 * with stored values that a cache holds by record number and data position. The table must be open
 * before a write.
 */
#include "storage/keel_table_io.h"

#include "storage/algo/algo_helpers.h"
#include "storage/algo/database_error.h"
#include "storage/algo/memory_stream.h"
#include "storage/expr_node_text.h"
#include "storage/keel_field_types.h"
#include "storage/optim_blob_stream.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace storage {

using namespace keelformat;

namespace {

// Write attempts of a verified blob before the write is given up.
constexpr int kBlobVerifyAttempts = 3;

// The stretches of the file, from its start, that a scan reads ahead and
// that a filter pass reads its records' blocks by.
constexpr std::int64_t kStretch = 256 * 1024;

// Fills a list a block at a time from items made one by one.
class TListFiller {
public:
    explicit TListFiller(TRecordList &list) : list_(list) {}
    // Hands over the last, partly filled block. The list is therefore complete only once the
    // filler is gone, which is why the users close a scope around it before they look at the
    // list's size.
    ~TListFiller() { Flush(); }
    TListFiller(const TListFiller &) = delete;
    TListFiller &operator=(const TListFiller &) = delete;

    void Add(const TRecordListItem &item)
    {
        // Flushing as soon as the array is full keeps used_ below the array size whenever Add is
        // entered.
        items_[used_++] = item;
        if (used_ == items_.size())
            Flush();
    }

private:
    void Flush()
    {
        list_.append(items_.data(), items_.data() + used_);
        used_ = 0;
    }

    TRecordList &list_;
    std::array<TRecordListItem, TRecordList::kBlockSize> items_;
    std::size_t used_ = 0;
};

}  // namespace

TKeelTableIO::TKeelTableIO(TKeelDBFileIO &fileIO, const std::string &tableName)
    : fileIO_(fileIO), tableName_(tableName)
{
    // Both nodes are made once and reused: CompareKeyValue points them at the two values of the
    // comparison at hand, so a search allocates no nodes per probe.
    keyNode_ = compareNodes_.NewNode(nkConstant, ftString, nullptr, nullptr, 0, 0);
    storedNode_ = compareNodes_.NewNode(nkConstant, ftString, nullptr, nullptr, 0, 0);
}

// Opens are counted, and the table is read for the first of them alone. When the reading throws,
// the count is still 0, so a later Open starts afresh.
void TKeelTableIO::Open()
{
    if (openCount_ == 0) {
        TKeelDBFileLock lock(fileIO_);
        ReadTable();
        // Without a sole hold another handle may write as soon as the lock is released, so no
        // stamp is kept and the next write reads the header again.
        syncedStamp_ = fileIO_.HoldsFileAlone() ? fileIO_.HoldStamp() : 0;
    }
    ++openCount_;
}

// A surplus call is ignored; the call that balances the first Open drops what was read.
void TKeelTableIO::Close()
{
    if (openCount_ == 0)
        return;
    if (--openCount_ == 0)
        ClearTable();
}

// Reads again without looking at the stamp. ClearTable leaves the stamp at 0, so the next write
// checks the header once more.
void TKeelTableIO::Refresh()
{
    if (openCount_ == 0)
        return;
    TKeelDBFileLock lock(fileIO_);
    ReadTable();
}

// Drops what ReadTable builds up piece by piece; recordSize_ must start at 0, as the field offsets
// are summed from it. changeStamp_ is left alone, so it goes on counting across a close and
// reopen.
void TKeelTableIO::ClearTable()
{
    fieldDefs_.Clear();
    indexDefs_.Clear();
    offsets_.clear();
    widths_.clear();
    recordTab_.clear();
    recordBlocks_.clear();
    indexBlocks_.clear();
    links_.clear();
    lists_.clear();
    indexLoaded_.clear();
    recordSize_ = 0;
    autoIncField_ = -1;
    blobFields_.clear();
    tableNumber_ = -1;
    keyCache_.Clear();
    syncedStamp_ = 0;
}

// Finds the table by name again, because its number may have changed since the last read, then
// rebuilds the definitions and lists.
void TKeelTableIO::ReadTable()
{
    fileIO_.ReadDirectory();
    const std::int32_t number = fileIO_.IndexOfTable(tableName_);
    if (number < 0)
        throw EDatabaseError("Table '" + tableName_ + "' not found");
    const TKeelTableHeader header = fileIO_.ReadTableHeader(number);
    // Cleared only after the header has been read, so a missing table or an unreadable header
    // leaves the former state in place.
    ClearTable();
    tableNumber_ = number;
    for (std::int32_t f = 0; f < header.FieldCount(); ++f) {
        TKeelFieldDef &def = fieldDefs_.Add(header.FieldName(f));
        def.FieldType = header.FieldType(f);
        def.DataSize = header.FieldDataSize(f);
        def.DataProcessMode = header.FieldDataProcessMode(f);
        // A field starts where the widths before it end: widths of 4, 21 and 8 give offsets 0, 4
        // and 25 and a record size of 33.
        offsets_.push_back(recordSize_);
        widths_.push_back(GetFieldStoredWidth(def.FieldType, def.DataSize));
        recordSize_ += widths_.back();
        // With several AutoInc fields the first one takes the counter; the others are stored like
        // plain values.
        if (def.FieldType == ftAutoInc && autoIncField_ < 0)
            autoIncField_ = f;
        if (IsBlobFieldType(def.FieldType))
            blobFields_.push_back(f);
    }
    for (std::int32_t k = 0; k < header.IndexCount(); ++k) {
        TKeelIndexDef &def = indexDefs_.Add(header.IndexName(k));
        def.Options = header.IndexOptions(k);
        for (std::int32_t slot = 0; slot < kMaxIndexFields && header.IndexField(k, slot) != -1; ++slot)
            def.FieldIdxes.push_back(header.IndexField(k, slot));
    }
    // Comes last, since checking data positions needs the record size, and placing an unlinked
    // record needs the field and index definitions.
    LoadLists(header);
}

// Builds the new tabs, chains and lists in local variables and moves them into the members at the
// end, so an exception on the way leaves the old lists standing. The definitions are taken as they
// are and must fit the header.
void TKeelTableIO::LoadLists(const TKeelTableHeader &header)
{
    const std::int32_t count = header.RecordCount();
    const std::int32_t indexCount = header.IndexCount();
    TRecordTabItems tab;
    std::vector<std::int32_t> blocks;
    fileIO_.ReadRecordTab(header, tab, blocks);
    const std::int64_t length = fileIO_.FileLength();
    std::vector<TRecordList> lists(static_cast<std::size_t>(indexCount + 1));
    {
        TListFiller fill(lists[0]);
        // A record's number is its place in the tab. Deleted entries are skipped but keep their
        // number: four entries with number 1 deleted give 0, 2, 3. The list thus ascends by record
        // number, which the binary search in NaturalPositionOf needs.
        for (std::int32_t r = 0; r < count; ++r) {
            const TRecordTabItem &item = tab[static_cast<std::size_t>(r)];
            if (item.Deleted)
                continue;
            // The whole fixed part must fit: in a file of 10000 bytes, records of 100 bytes can
            // start at 9900 at the latest.
            if (item.DataPosition < kFileHeaderSize || item.DataPosition > length - recordSize_)
                fileIO_.Damaged("the data of record " + std::to_string(r) + " lies outside the file");
            fill.Add({item.DataPosition, r});
        }
    }
    std::vector<std::vector<std::int32_t>> allLinks(static_cast<std::size_t>(indexCount));
    std::vector<std::vector<std::int32_t>> allBlocks(static_cast<std::size_t>(indexCount));
    std::vector<bool> loaded(static_cast<std::size_t>(indexCount), false);
    std::vector<TChainRepair> repairs;
    // The primary index's list is read at once, the others when first used;
    // an index without a tab is refused at once either way.
    for (std::int32_t k = 0; k < indexCount; ++k) {
        if (count > 0 && header.IndexTabPosition(k) == 0)
            fileIO_.Damaged("index '" + header.IndexName(k) + "' of table '" + tableName_ + "' has no tab");
        // A list skipped here stays empty and marked as not loaded, until List asks for it or a
        // write loads what is pending.
        if (!(header.IndexOptions(k) & tiPrimary))
            continue;
        const auto i = static_cast<std::size_t>(k);
        LoadIndexList(k, header, tab, lists[0], allLinks[i], allBlocks[i], lists[i + 1], repairs);
        loaded[i] = true;
    }
    // The cached values belong to the records of the lists that are replaced here.
    keyCache_.Clear();
    header_ = header;
    recordTab_ = std::move(tab);
    recordBlocks_ = std::move(blocks);
    links_ = std::move(allLinks);
    indexBlocks_ = std::move(allBlocks);
    lists_ = std::move(lists);
    indexLoaded_ = std::move(loaded);
    // Repairs are merely noted while reading. RepairChains writes them at the next write.
    repairs_ = std::move(repairs);
    // Counts whole replacements of the lists. An append or update of a single record leaves it
    // alone and reports to the notify object instead.
    ++changeStamp_;
}

// Turns the chain of index k into a list of live records. links holds the next record number for
// each record, with -1 at the end: head 2 and links 1, -1, 0 give the order 2, 0, 1. Results go to
// the parameters, because LoadLists may still fail afterwards and must not have touched the
// members by then.
void TKeelTableIO::LoadIndexList(std::int32_t k, const TKeelTableHeader &header, const TRecordTabItems &tab,
                                 const TRecordList &natural, std::vector<std::int32_t> &links,
                                 std::vector<std::int32_t> &blocks, TRecordList &list,
                                 std::vector<TChainRepair> &repairs)
{
    const std::int32_t count = header.RecordCount();
    if (count == 0)
        return;
    std::vector<std::int32_t> relinked;
    fileIO_.ReadIndexTab(header, k, links, blocks, relinked);
    // These entries of links differ from the file after ReadIndexTab, so they are queued for
    // writing.
    for (std::int32_t r : relinked)
        repairs.push_back({k, r, false});
    // The walk only notes the records it meets, so that nothing but the
    // next link waits for memory. A record met twice means a cycle, which
    // the walk runs into within Count steps.
    std::int32_t head = header.IndexHead(k);
    std::vector<std::int32_t> order;
    order.reserve(static_cast<std::size_t>(count));
    for (std::int32_t r = head; r != -1; r = links[static_cast<std::size_t>(r)]) {
        // The range is tested before the number is used as a subscript by the loop's next step. A
        // chain longer than the record count must have met some record twice.
        if (r < 0 || r >= count || static_cast<std::int32_t>(order.size()) >= count)
            fileIO_.Damaged("the chain of index '" + header.IndexName(k) + "' forms a cycle");
        order.push_back(r);
    }
    // The records' entries are looked up once the order is known, each
    // independently of the others.
    {
        TListFiller fill(list);
        for (const std::int32_t r : order) {
            const TRecordTabItem &entry = tab[static_cast<std::size_t>(r)];
            // Deleting marks the tab entry and leaves the chain as it is, so the walk passes
            // through deleted records and they are left out here.
            if (!entry.Deleted)
                fill.Add({entry.DataPosition, r});
        }
    }
    // Exactly one record short is the trace of an interrupted move and can be mended. A larger gap
    // goes on to the size check below and is refused.
    if (list.size() + 1 == natural.size()) {
        std::vector<bool> seen(static_cast<std::size_t>(count), false);
        for (const std::int32_t r : order)
            seen[static_cast<std::size_t>(r)] = true;
        // A new first record reaches the header through the noted repair; the local head is not
        // used again after this call.
        PlaceUnlinkedRecord(k, natural, seen, list, links, head, repairs);
    }
    // Also catches a record that could not be placed, such as one under a blob key.
    if (list.size() != natural.size())
        fileIO_.Damaged("the chain of index '" + header.IndexName(k) + "' misses records");
}

// Gives list 0 for the natural order or k + 1 for index k, and reads an index on its first use.
// That first use can replace lists_ as a whole, so a reference obtained earlier must not be kept
// across such a call.
const TRecordList &TKeelTableIO::List(std::int32_t listNumber)
{
    if (listNumber >= 1 && static_cast<std::size_t>(listNumber) <= indexLoaded_.size() &&
        !indexLoaded_[static_cast<std::size_t>(listNumber - 1)]) {
        TKeelDBFileLock lock(fileIO_);
        // The index is read against the header the other lists were read
        // from; when another handle changed the table since, all are read again.
        if (!fileIO_.HoldsFileAlone() || syncedStamp_ != fileIO_.HoldStamp()) {
            // The table number may by now belong to another table, hence the comparison of names.
            const std::optional<TKeelTableHeader> read = fileIO_.ReadDirectoryAndTableHeader(tableNumber_);
            if (!read || !SameName(read->TableName(), tableName_))
                throw EDatabaseError("Table '" + tableName_ + "' not found");
            // Equal bytes mean that the pending index can be read against the record tab in
            // memory.
            if (read->Bytes != header_.Bytes) {
                if (read->FieldCount() != header_.FieldCount() || read->IndexCount() != header_.IndexCount())
                    ReadTable();
                else
                    LoadLists(*read);
            }
            syncedStamp_ = fileIO_.HoldsFileAlone() ? fileIO_.HoldStamp() : 0;
        }
        LoadPendingLists(listNumber - 1);
    }
    // A list number outside the range throws here.
    return lists_.at(static_cast<std::size_t>(listNumber));
}

// Reads the one index given, or with -1 those still pending. With loaded flags true, false, false,
// the number 2 reads index 2 and -1 reads indexes 1 and 2. The caller holds the file lock and has
// made sure that header_ is current.
void TKeelTableIO::LoadPendingLists(std::int32_t indexNumber)
{
    for (std::size_t k = 0; k < indexLoaded_.size(); ++k) {
        if (indexLoaded_[k] || (indexNumber >= 0 && k != static_cast<std::size_t>(indexNumber)))
            continue;
        TRecordList list;
        std::vector<std::int32_t> links;
        std::vector<std::int32_t> blocks;
        std::vector<TChainRepair> repairs;
        LoadIndexList(static_cast<std::int32_t>(k), header_, recordTab_, lists_[0], links, blocks, list, repairs);
        // Taken over only after LoadIndexList has returned, so an index that cannot be read stays
        // pending.
        lists_[k + 1] = std::move(list);
        links_[k] = std::move(links);
        indexBlocks_[k] = std::move(blocks);
        repairs_.insert(repairs_.end(), repairs.begin(), repairs.end());
        indexLoaded_[k] = true;
    }
}

void TKeelTableIO::PlaceUnlinkedRecord(std::int32_t indexNumber, const TRecordList &natural, const std::vector<bool> &seen, TRecordList &list,
                                       std::vector<std::int32_t> &links, std::int32_t &head,
                                       std::vector<TChainRepair> &repairs)
{
    // An update that moves a record within an index unlinks it first and
    // links it at its new place last, so a stop in between leaves one live
    // record outside the chain; it goes where its stored key sorts.
    const TKeelIndexDef &index = indexDefs_.Items(indexNumber);
    // StoredKeys supplies no value for a blob field, so a place by key cannot be found for such an
    // index.
    for (std::int32_t field : index.FieldIdxes)
        if (IsBlobFieldType(fieldDefs_.Items(field).FieldType))
            return;
    // Deleted records do not count as missing, because natural holds live ones alone.
    const auto missing = std::find_if(natural.begin(), natural.end(), [&seen](const TRecordListItem &item) {
        return !seen[static_cast<std::size_t>(item.RecordNumber)];
    });
    if (missing == natural.end())
        return;
    std::vector<std::uint8_t> fixedPart(static_cast<std::size_t>(recordSize_));
    fileIO_.ReadAt(missing->DataPosition, fixedPart.data(), recordSize_, "record data");
    std::vector<std::vector<std::uint8_t>> values;
    const TFieldBuffers keys = StoredKeys(fixedPart.data(), values);
    // The key cache belongs to the lists being replaced.
    keyCache_.Clear();
    // The list does not yet hold the missing record, so its key is compared with the others only.
    const std::int32_t position = GetInsertPosition(keys, list, indexNumber);
    keyCache_.Clear();
    const std::int32_t r = missing->RecordNumber;
    if (position > 0) {
        const std::int32_t before = list[static_cast<std::size_t>(position - 1)].RecordNumber;
        // The record takes over its predecessor's link. If the list reads 4, 7, 2 and record 5
        // belongs at position 2, then 5 points to where 7 pointed and 7 points to 5. Deleted
        // records that sat between 7 and 2 follow 5 afterwards.
        links[static_cast<std::size_t>(r)] = links[static_cast<std::size_t>(before)];
        links[static_cast<std::size_t>(before)] = r;
        // The record's own entry is noted before the one that will point to it, and RepairChains
        // keeps this order, so the chain does not lead to an entry that is still to be written.
        repairs.push_back({indexNumber, r, false});
        repairs.push_back({indexNumber, before, false});
    } else {
        links[static_cast<std::size_t>(r)] = head;
        head = r;
        repairs.push_back({indexNumber, r, false});
        // The third value asks for a new head in the header instead of a link entry.
        repairs.push_back({indexNumber, r, true});
    }
    list.insert(list.begin() + position, *missing);
}

// Run by the writes under the file lock, before they change a thing. Afterwards header_ matches
// the file, the indexes are loaded and noted repairs are written. It can replace the lists, which
// voids positions taken earlier; updating and deleting therefore carry the record number across
// the call.
void TKeelTableIO::SyncWithFile()
{
    if (openCount_ == 0)
        throw EDatabaseError("Table '" + tableName_ + "' not found");
    // Nobody else can have written since this handle last read the header
    // in the same hold of the file.
    if (fileIO_.HoldsFileAlone() && syncedStamp_ == fileIO_.HoldStamp()) {
        // An index may still be unread even though the header is current.
        LoadPendingLists(-1);
        RepairChains();
        return;
    }
    const std::optional<TKeelTableHeader> read = fileIO_.ReadDirectoryAndTableHeader(tableNumber_);
    if (!read)
        throw EDatabaseError("Table '" + tableName_ + "' not found");
    const TKeelTableHeader &header = *read;
    if (!SameName(header.TableName(), tableName_))
        throw EDatabaseError("Table '" + tableName_ + "' not found");
    if (header.Bytes != header_.Bytes) {
        // A changed number of fields or indexes needs new definitions as well; otherwise those in
        // memory are kept and the lists alone are read again.
        if (header.FieldCount() != header_.FieldCount() || header.IndexCount() != header_.IndexCount())
            ReadTable();
        else
            LoadLists(header);
    } else if (!repairs_.empty()) {
        // Another handle may have mended the chains since they were read.
        LoadLists(header);
    }
    // A write keeps every index's chain in step.
    LoadPendingLists(-1);
    RepairChains();
    syncedStamp_ = fileIO_.HoldsFileAlone() ? fileIO_.HoldStamp() : 0;
}

// Writes the noted link entries in their order and the header once at the end, however many heads
// changed. The notes are dropped after the last write, so a failure keeps them for the next
// attempt.
void TKeelTableIO::RepairChains()
{
    if (repairs_.empty())
        return;
    bool heads = false;
    for (const TChainRepair &repair : repairs_) {
        const auto k = static_cast<std::size_t>(repair.IndexNumber);
        if (repair.Head) {
            header_.SetIndexHead(repair.IndexNumber, repair.RecordNumber);
            heads = true;
        } else {
            WriteIndexEntry(indexBlocks_[k], links_[k], repair.RecordNumber);
        }
    }
    if (heads)
        fileIO_.WriteTableHeader(tableNumber_, header_);
    repairs_.clear();
}

// Compression concerns blob fields alone, and a field opts out with a non-zero DataProcessMode.
// Reading and writing both ask here, so the two sides agree on the form of the data.
bool TKeelTableIO::FieldCompressed(std::int32_t field) const
{
    const TKeelFieldDef &def = fieldDefs_.Items(field);
    return fileIO_.Compressed() && IsBlobFieldType(def.FieldType) && def.DataProcessMode == 0;
}

// Unlike compression this applies to fields of whatever type, under the same DataProcessMode rule.
bool TKeelTableIO::FieldEncrypted(std::int32_t field) const
{
    return fileIO_.Encrypted() && fieldDefs_.Items(field).DataProcessMode == 0;
}

// Fetches one decoded value with a zero byte behind it, so that text filling its whole width can
// still be read as a terminated string: a width of 20 yields 21 bytes.
void TKeelTableIO::ReadFieldData(std::int32_t dataPosition, std::int32_t field, std::vector<std::uint8_t> &value)
{
    const std::int64_t position = static_cast<std::int64_t>(dataPosition) + FieldOffset(field);
    if (IsBlobFieldType(fieldDefs_.Items(field).FieldType)) {
        TMemoryStream blob;
        fileIO_.ReadBlobData(position, FieldCompressed(field), FieldEncrypted(field), blob);
        value.assign(blob.Memory(), blob.Memory() + blob.GetSize());
        value.push_back(0);
        return;
    }
    const std::int32_t width = FieldWidth(field);
    // rawValue_ is scratch space shared with EncodeField and DecodeField; its contents do not
    // survive a call to either.
    rawValue_.resize(static_cast<std::size_t>(width));
    fileIO_.ReadAt(position, rawValue_.data(), width, "a field value");
    value.assign(static_cast<std::size_t>(width) + 1, 0);
    fileIO_.DecodeBufferData(rawValue_.data(), value.data(), FieldEncrypted(field), width);
}

// Returns the decoded key value of a record, from the cache if it is there. A blob value is read
// each time into blobKey_, so its pointer is good until the next blob key is read.
const std::uint8_t *TKeelTableIO::StoredKeyBytes(const TRecordListItem &item, std::int32_t field)
{
    if (IsBlobFieldType(fieldDefs_.Items(field).FieldType)) {
        ReadFieldData(item.DataPosition, field, blobKey_);
        return blobKey_.data();
    }
    if (const std::uint8_t *bytes = keyCache_.Find(field, item.RecordNumber, item.DataPosition))
        return bytes;
    ReadFieldData(item.DataPosition, field, fieldValue_);
    std::uint8_t *bytes =
        keyCache_.Store(field, FieldWidth(field), item.RecordNumber, item.DataPosition, recordTab_.size());
    // Copies the field width plus one byte, the terminator included, so the slot obtained from
    // Store must have room for both.
    std::memcpy(bytes, fieldValue_.data(), fieldValue_.size());
    return bytes;
}

// Puts the key values of a record just written into the cache, so the searches that follow need
// not read them back. They are decoded from the encoded bytes and thus equal what a read of the
// file would give.
void TKeelTableIO::RememberKeyValues(std::int32_t recordNumber, std::int32_t dataPosition,
                                     const std::uint8_t *fixedPart)
{
    for (std::int32_t k = 0; k < indexDefs_.Count(); ++k) {
        for (std::int32_t field : indexDefs_.Items(k).FieldIdxes) {
            if (IsBlobFieldType(fieldDefs_.Items(field).FieldType))
                continue;
            const std::int32_t width = FieldWidth(field);
            std::uint8_t *bytes = keyCache_.Store(field, width, recordNumber, dataPosition, recordTab_.size());
            fileIO_.DecodeBufferData(fixedPart + FieldOffset(field), bytes, FieldEncrypted(field), width);
            // The same terminator that ReadFieldData adds, as comparisons read text up to a zero
            // byte.
            bytes[width] = 0;
        }
    }
}

// slot is the field's place within the key, not its field number, so a key of several texts keeps
// one prepared sort key for each of them instead of remaking a shared one at every probe.
const TKeelKeyCache::TSearchKey &TKeelTableIO::SearchSortKey(std::int32_t slot, const TFieldBufferItem &key,
                                                             bool caseInsensitive)
{
    // The key of a search stays the same from probe to probe: its sort key
    // is made again only when its text or case option changes.
    const auto *text = static_cast<const char *>(key.Buffer);
    // The text ends at its zero byte or at the buffer's end, whichever comes first: six bytes
    // holding ab, a zero and xyz count as ab.
    const std::string_view value(text, key.Size > 0 ? strnlen(text, static_cast<std::size_t>(key.Size)) : 0);
    TSearchSortKey &cached = searchSortKeys_[static_cast<std::size_t>(slot)];
    if (!cached.Made || cached.CaseInsensitive != caseInsensitive || cached.Text != value) {
        cached.Text.assign(value);
        cached.CaseInsensitive = caseInsensitive;
        cached.Key.Make(value, caseInsensitive);
        cached.Made = true;
    }
    return cached.Key;
}

// Compares a search key with one stored value: below 0 the key sorts first, above 0 it sorts
// later. stored must be terminated for text and blob fields, as StoredKeyBytes delivers it.
std::int32_t TKeelTableIO::CompareKeyValue(const TFieldBufferItem &key, const std::uint8_t *stored,
                                           std::int32_t fieldType, bool caseInsensitive, bool partial)
{
    std::vector<std::uint8_t> &keyCopy = keyScratch_;
    const void *keyData = key.Buffer;
    auto type = static_cast<TFieldType>(fieldType);
    if (IsBlobFieldType(fieldType)) {
        TOptimBlobStream *blob = key.Blob();
        const auto size = static_cast<std::size_t>(blob->GetSize());
        // Blob bytes carry no terminator, so they are copied to add one and then compared as memo
        // text.
        keyCopy.assign(blob->Memory(), blob->Memory() + size);
        keyCopy.push_back(0);
        keyData = keyCopy.data();
        type = ftMemo;
    } else if (IsStringFieldType(fieldType)) {
        // A key that ends within its buffer (as a field's always does) is
        // compared where it lies; only an unterminated one is copied.
        if (key.Size <= 0 || !std::memchr(key.Buffer, 0, static_cast<std::size_t>(key.Size))) {
            keyCopy.assign(static_cast<const std::uint8_t *>(key.Buffer),
                           static_cast<const std::uint8_t *>(key.Buffer) + key.Size);
            keyCopy.push_back(0);
            keyData = keyCopy.data();
        }
        type = ftString;
    }
    keyNode_->DataType = type;
    storedNode_->DataType = type;
    keyNode_->Data = const_cast<void *>(keyData);
    storedNode_->Data = const_cast<std::uint8_t *>(stored);
    // For a partial search the length of the key limits the comparison: Mar gives 3, while a whole
    // comparison or a field that is not text gives -1.
    const std::int32_t partialLength =
        partial && IsTextType(type) ? static_cast<std::int32_t>(std::strlen(static_cast<const char *>(keyData))) : -1;
    keyNode_->PartialLength = partialLength;
    storedNode_->PartialLength = partialLength;
    TFilterOptions options = 0;
    if (caseInsensitive)
        options |= foCaseInsensitive;
    if (!partial)
        options |= foNoPartialCompare;
    return TExprNode::CompareValues(*keyNode_, *storedNode_, options);
}

// Compares field by field, and the first difference decides. A fieldCount of 0 or less means the
// whole key, and one that is too large is cut to it. With 1 on a key of two fields, records that
// agree in the first field count as equal.
std::int32_t TKeelTableIO::CompareKey(const TFieldBuffers &buffers, const TRecordListItem &item, bool partial,
                                      std::int32_t fieldCount, std::int32_t indexNumber)
{
    const TKeelIndexDef &index = indexDefs_.Items(indexNumber);
    const auto keyFields = static_cast<std::int32_t>(index.FieldIdxes.size());
    const std::int32_t used = fieldCount > 0 ? std::min(fieldCount, keyFields) : keyFields;
    const bool caseInsensitive = (index.Options & tiCaseInsensitive) != 0;
    for (std::int32_t i = 0; i < used; ++i) {
        const std::int32_t field = index.FieldIdxes[static_cast<std::size_t>(i)];
        const std::int32_t type = fieldDefs_.Items(field).FieldType;
        // The buffers are addressed by the table's field number, not by the place within the key.
        const TFieldBufferItem &key = buffers.Items(field);
        std::int32_t result = 0;
        // Whole texts compare by their sort keys, as the locale orders them.
        if (!partial && IsStringFieldType(type) && key.Buffer) {
            const TKeelKeyCache::TSearchKey &sortKey = SearchSortKey(i, key, caseInsensitive);
            // The first call fails when the value is not cached yet. StoredKeyBytes then puts it
            // there, and the second call gives the result.
            if (!keyCache_.CompareText(sortKey, field, item.RecordNumber, item.DataPosition, caseInsensitive,
                                       result)) {
                StoredKeyBytes(item, field);
                keyCache_.CompareText(sortKey, field, item.RecordNumber, item.DataPosition, caseInsensitive, result);
            }
        } else {
            result = CompareKeyValue(key, StoredKeyBytes(item, field), type, caseInsensitive, partial);
        }
        // Turning the sign lets the searches treat a descending list like an ascending one: key 5
        // against a stored 3 gives a positive result, which becomes negative and puts 5 ahead of
        // 3.
        if (result != 0)
            return (index.Options & tiDescending) ? -result : result;
    }
    return 0;
}

// Binary search that returns the last position probed, with outcome telling on which side of it
// the key belongs. For 10, 20, 30, 40 and key 25 it probes 20, then 30, and returns 2 with
// soBefore. Among equal keys it may stop at whichever it meets. Entries come through itemAt, so
// that UpdateRecordData can search a list with one record left out.
template <class ItemAt>
std::int32_t TKeelTableIO::SearchItems(const TFieldBuffers &buffers, std::int32_t size, ItemAt itemAt, bool partial,
                                       std::int32_t fieldCount, std::int32_t &outcome, std::int32_t indexNumber)
{
    if (size == 0) {
        outcome = soEmpty;
        return -1;
    }
    // Keys arriving in ascending order (AutoInc values, time stamps) sort
    // after the last entry: one probe gives the answer the full search would.
    const std::int32_t last = size - 1;
    // A key equal to the last entry does not qualify and goes through the full search. A list of
    // one entry skips both shortcuts, since the loop needs a single probe there anyway.
    if (last > 0 && CompareKey(buffers, itemAt(last), partial, fieldCount, indexNumber) > 0) {
        outcome = soAfter;
        return last;
    }
    // A key before every entry (the 0 of an AutoInc value still to be
    // given out) ends the full search at the first entry as well.
    if (last > 0 && CompareKey(buffers, itemAt(0), partial, fieldCount, indexNumber) < 0) {
        outcome = soBefore;
        return 0;
    }
    // The probes at the two ends left the key somewhere between them, both included, so the search
    // starts over the full range.
    std::int32_t lo = 0;
    std::int32_t hi = size - 1;
    std::int32_t mid = 0;
    outcome = soAfter;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        const std::int32_t result = CompareKey(buffers, itemAt(mid), partial, fieldCount, indexNumber);
        if (result == 0) {
            outcome = soEqual;
            break;
        }
        if (result < 0) {
            outcome = soBefore;
            hi = mid - 1;
        } else {
            outcome = soAfter;
            lo = mid + 1;
        }
    }
    return mid;
}

std::int32_t TKeelTableIO::SearchIndexList(const TFieldBuffers &buffers, const TRecordList &list, bool partial,
                                           std::int32_t fieldCount, std::int32_t &outcome, std::int32_t indexNumber)
{
    return SearchItems(
        buffers, static_cast<std::int32_t>(list.size()),
        [&list](std::int32_t i) -> const TRecordListItem & { return list[static_cast<std::size_t>(i)]; }, partial,
        fieldCount, outcome, indexNumber);
}

// Finds the first or the last of several equal keys. For 10, 20, 20, 30 and key 20 the result is 1
// with first set and 2 without. If nothing matches, position and outcome mean the same as in
// SearchItems.
std::int32_t TKeelTableIO::SearchIndexBound(const TFieldBuffers &buffers, const TRecordList &list, bool partial,
                                            std::int32_t fieldCount, std::int32_t &outcome, bool first,
                                            std::int32_t indexNumber)
{
    if (list.empty()) {
        outcome = soEmpty;
        return -1;
    }
    std::int32_t lo = 0;
    std::int32_t hi = static_cast<std::int32_t>(list.size()) - 1;
    std::int32_t mid = 0;
    std::int32_t found = -1;
    outcome = soAfter;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        const std::int32_t result =
            CompareKey(buffers, list[static_cast<std::size_t>(mid)], partial, fieldCount, indexNumber);
        if (result == 0) {
            found = mid;
            // A match does not end the search: it goes on in the half where an earlier or a later
            // equal key could still lie, while found keeps the best so far.
            if (first)
                hi = mid - 1;
            else
                lo = mid + 1;
        } else if (result < 0) {
            outcome = soBefore;
            hi = mid - 1;
        } else {
            outcome = soAfter;
            lo = mid + 1;
        }
    }
    if (found >= 0) {
        // Probes after the match have overwritten outcome, so it is set again.
        outcome = soEqual;
        return found;
    }
    return mid;
}

std::int32_t TKeelTableIO::GetInsertPosition(const TFieldBuffers &buffers, std::int32_t indexNumber)
{
    return GetInsertPosition(buffers, List(indexNumber + 1), indexNumber);
}

// Gives the position at which a record with this key has to be inserted, from 0 to the list's
// size.
std::int32_t TKeelTableIO::GetInsertPosition(const TFieldBuffers &buffers, const TRecordList &list,
                                             std::int32_t indexNumber)
{
    std::int32_t outcome = soEmpty;
    const std::int32_t mid = SearchIndexList(buffers, list, false, 0, outcome, indexNumber);
    if (outcome == soEmpty)
        return 0;
    // An equal key also yields mid + 1, so a duplicate goes behind the one the search met, not
    // necessarily behind the last of them.
    return outcome == soBefore ? mid : mid + 1;
}

// Throws when another record already has the key in a primary or unique index. It writes nothing
// and is called ahead of the first change to the file. An ownRecordNumber of -1, as for an append,
// matches no record; kept names the indexes that need no search.
void TKeelTableIO::CheckUnique(const TFieldBuffers &buffers, std::int32_t ownRecordNumber,
                               std::vector<TSearchResult> *results, const std::vector<bool> &kept)
{
    if (results)
        results->assign(static_cast<std::size_t>(indexDefs_.Count()), TSearchResult{});
    for (std::int32_t k = 0; k < indexDefs_.Count(); ++k) {
        const TKeelIndexDef &index = indexDefs_.Items(k);
        if (!(index.Options & (tiPrimary | tiUnique)) || (!kept.empty() && kept[static_cast<std::size_t>(k)]))
            continue;
        std::int32_t outcome = soEmpty;
        const TRecordList &list = List(k + 1);
        const std::int32_t position = SearchIndexList(buffers, list, false, 0, outcome, k);
        // Handed back so that AppendRecordData can derive the insert position without searching a
        // second time.
        if (results)
            (*results)[static_cast<std::size_t>(k)] = {true, position, outcome};
        // An update that finds its own record under the key is no conflict.
        if (outcome != soEqual || list[static_cast<std::size_t>(position)].RecordNumber == ownRecordNumber)
            continue;
        // The message joins the values of a key of several fields with commas, as in Smith,3.
        std::string values;
        for (std::size_t i = 0; i < index.FieldIdxes.size(); ++i) {
            if (i > 0)
                values += ",";
            values += buffers.Items(index.FieldIdxes[i]).AsText();
        }
        throw EDatabaseError("Invalid unique field value '" + values + "'");
    }
}

// Cuts texts to the field's size and zeroes the rest of their buffers, so that equal texts are
// stored as equal bytes. The result flags fields whose text was cut. With a size of 5 and a buffer
// of six bytes abcdef, the text becomes abcde and the flag is set; leftovers behind a terminator
// are cleared without a flag.
std::vector<bool> TKeelTableIO::NormaliseStrings(TFieldBuffers &buffers) const
{
    std::vector<bool> changed(static_cast<std::size_t>(fieldDefs_.Count()), false);
    for (std::int32_t f = 0; f < fieldDefs_.Count() && f < buffers.Count(); ++f) {
        const TKeelFieldDef &def = fieldDefs_.Items(f);
        TFieldBufferItem &item = buffers.Items(f);
        if (!IsStringFieldType(def.FieldType) || !item.Buffer || item.Size <= 0)
            continue;
        auto *text = static_cast<char *>(item.Buffer);
        // One byte of the buffer is kept for the terminator, even if the field could take more
        // text.
        const std::size_t limit = std::min<std::size_t>(static_cast<std::size_t>(def.DataSize),
                                                        static_cast<std::size_t>(item.Size - 1));
        const std::size_t length = strnlen(text, limit);
        changed[static_cast<std::size_t>(f)] = text[length] != 0;
        std::memset(text + length, 0, static_cast<std::size_t>(item.Size) - length);
    }
    return changed;
}

// Writes one field in its stored form into the record image. A shorter buffer is padded with
// zeros, a longer one cut: 10 bytes for a width of 21 leave 11 zeros. A missing buffer stores
// zeros throughout.
void TKeelTableIO::EncodeField(const TFieldBufferItem &item, std::int32_t field, std::uint8_t *fixedPart)
{
    const std::int32_t width = FieldWidth(field);
    std::vector<std::uint8_t> &value = rawValue_;
    value.assign(static_cast<std::size_t>(width), 0);
    if (item.Buffer)
        std::memcpy(value.data(), item.Buffer, static_cast<std::size_t>(std::min(width, item.Size)));
    fileIO_.EncodeBufferData(value.data(), fixedPart + FieldOffset(field), FieldEncrypted(field), width);
}

void TKeelTableIO::EncodeBlob(const TFieldBufferItem &item, std::int32_t field, TMemoryStream &encoded)
{
    TMemoryStream empty;
    // A missing buffer is encoded like an empty blob.
    TStream &source = item.Buffer ? static_cast<TStream &>(*item.Blob()) : empty;
    fileIO_.EncodeStreamData(source, encoded, FieldCompressed(field), FieldEncrypted(field));
}

// Writes the whole allocation, not just the encoded bytes, so the reserve behind them is zeroed
// and a blob at the end of the file extends it by the full allocation. allocated must not be
// smaller than the encoded size.
void TKeelTableIO::StoreBlob(const TFieldBufferItem &item, std::int32_t field, TMemoryStream &encoded,
                             std::int64_t position, std::int32_t allocated)
{
    std::vector<std::uint8_t> image(static_cast<std::size_t>(allocated), 0);
    PutBlobImage(encoded, image.data());
    fileIO_.WriteAt(position, image.data(), allocated);
    VerifyBlob(item, field, encoded, position, allocated);
}

void TKeelTableIO::PutBlobImage(TMemoryStream &encoded, std::uint8_t *image)
{
    // An empty blob's stream holds no memory at all: nothing to copy.
    if (encoded.GetSize() > 0)
        std::memcpy(image, encoded.Memory(), static_cast<std::size_t>(encoded.GetSize()));
}

// When CRC checking is on, reads the blob back, decodes it and compares its checksum with that of
// the source. The first round checks what the caller has already written, so kBlobVerifyAttempts
// of 3 means at most two further writes.
void TKeelTableIO::VerifyBlob(const TFieldBufferItem &item, std::int32_t field, TMemoryStream &encoded,
                              std::int64_t position, std::int32_t allocated)
{
    if (!fileIO_.CRCVerify())
        return;
    TOptimBlobStream *blob = item.Buffer ? item.Blob() : nullptr;
    // Taken from the value before encoding, so the comparison covers encoding and decoding as well
    // as the write.
    const std::uint32_t expected =
        blob ? CalcCRC32(blob->Memory(), static_cast<std::int32_t>(blob->GetSize())) : CalcCRC32(nullptr, 0);
    std::vector<std::uint8_t> image;
    for (int attempt = 0; attempt < kBlobVerifyAttempts; ++attempt) {
        if (attempt > 0) {
            // Written again, as encoded again.
            EncodeBlob(item, field, encoded);
            image.assign(static_cast<std::size_t>(allocated), 0);
            PutBlobImage(encoded, image.data());
            fileIO_.WriteAt(position, image.data(), allocated);
        }
        // Read anew in each round, because encoding again fills the stream afresh.
        const auto stored = static_cast<std::int32_t>(encoded.GetSize());
        TMemoryStream readBack;
        readBack.SetSize(stored);
        fileIO_.ReadAt(position, readBack.Memory(), stored, "blob data");
        TMemoryStream decoded;
        try {
            fileIO_.DecodeStreamData(readBack, decoded, FieldCompressed(field), FieldEncrypted(field));
        } catch (const std::exception &) {
            // What was decoded before the failure is what gets checked.
        }
        if (CalcCRC32(decoded.Memory(), static_cast<std::int32_t>(decoded.GetSize())) == expected)
            return;
    }
    throw EDatabaseError("Blob data of field '" + fieldDefs_.Items(field).Name + "' cannot be verified");
}

// Writes one stretch that covers the differences: changes at bytes 100 to 103 and at byte 4000
// give a single write from 100 to 4000. header_ itself is left as it was; the caller takes over
// the new header once the write has succeeded.
void TKeelTableIO::WriteHeaderChanges(const TKeelTableHeader &header)
{
    // The file holds header_ (read or written under this hold of the file):
    // the bytes from the first to the last that differ make it the new one.
    const auto &before = header_.Bytes;
    const auto &after = header.Bytes;
    const std::size_t size = after.size();
    // Eight bytes at a time, then byte by byte within the word that differs.
    const auto sameWord = [&](std::size_t at) { return std::memcmp(before.data() + at, after.data() + at, 8) == 0; };
    std::size_t first = 0;
    while (first + 8 <= size && sameWord(first))
        first += 8;
    while (first < size && before[first] == after[first])
        ++first;
    if (first == size)
        return;
    std::size_t end = size;
    // The bound keeps the backward scan from passing first.
    while (end >= first + 8 && sameWord(end - 8))
        end -= 8;
    // Needs no bound of its own, as the byte at first is known to differ and stops it.
    while (before[end - 1] == after[end - 1])
        --end;
    const std::size_t last = end - 1;
    if (tableNumber_ < 0 || tableNumber_ >= fileIO_.TableCount())
        throw EDatabaseError("General error");
    fileIO_.WriteAt(static_cast<std::int64_t>(fileIO_.TablePosition(tableNumber_)) + static_cast<std::int64_t>(first),
                    after.data() + first, static_cast<std::int64_t>(last - first + 1));
}

// Locates a record's entry in the tab. A block begins with the four-byte position of the next
// block, hence the 4. Record kTabEntries + 3 is entry 3 of the second block.
std::int64_t TKeelTableIO::RecordEntryPosition(std::int32_t recordNumber) const
{
    return static_cast<std::int64_t>(recordBlocks_.at(static_cast<std::size_t>(recordNumber / kTabEntries))) + 4 +
           static_cast<std::int64_t>(kRecordTabEntrySize) * (recordNumber % kTabEntries);
}

void TKeelTableIO::WriteIndexEntry(const std::vector<std::int32_t> &blocks, const std::vector<std::int32_t> &chain,
                                   std::int32_t recordNumber)
{
    WriteIndexEntries(blocks, chain, recordNumber, 1);
}

// Writes the link entries of one record, or of two with adjacent numbers, in one go. An entry is
// the record's number followed by the number of the next record in the chain.
void TKeelTableIO::WriteIndexEntries(const std::vector<std::int32_t> &blocks, const std::vector<std::int32_t> &chain,
                                     std::int32_t first, std::int32_t count)
{
    std::uint8_t entries[2 * kIndexTabEntrySize];
    // Two neighbours must share a block, since the next block can lie anywhere in the file. A pair
    // that begins with a block's last entry is therefore refused.
    if (count < 1 || count > 2 || first % kTabEntries + count > kTabEntries)
        throw EDatabaseError("General error");
    for (std::int32_t i = 0; i < count; ++i) {
        PutInt32(entries + i * kIndexTabEntrySize, first + i);
        PutInt32(entries + i * kIndexTabEntrySize + 4, chain.at(static_cast<std::size_t>(first + i)));
    }
    const std::int64_t block = blocks.at(static_cast<std::size_t>(first / kTabEntries));
    const std::int64_t position =
        block + 4 + static_cast<std::int64_t>(kIndexTabEntrySize) * (first % kTabEntries);
    fileIO_.WriteAt(position, entries, static_cast<std::int64_t>(kIndexTabEntrySize) * count);
}

// Adds a record at the end of the file and links it into each index. The checks come first, then
// data, tab entry and links, and the header last: until it is written, the record count in the
// file does not include the new record. The caller's buffers are changed too, receiving the
// AutoInc value given out and the texts as cut.
void TKeelTableIO::AppendRecordData(TFieldBuffers &buffers, TKeelTableIONotify *notify)
{
    TKeelDBFileLock lock(fileIO_);
    SyncWithFile();
    if (buffers.Count() < fieldDefs_.Count())
        throw EDatabaseError("General error");
    std::vector<TSearchResult> searches;
    CheckUnique(buffers, -1, &searches);
    std::vector<bool> changed(static_cast<std::size_t>(fieldDefs_.Count()), false);

    // Worked on as a copy, because WriteHeaderChanges finds what to write by comparing it with
    // header_.
    TKeelTableHeader header = header_;
    if (autoIncField_ >= 0) {
        TFieldBufferItem &item = buffers.Items(autoIncField_);
        std::int32_t value = 0;
        if (item.Buffer)
            std::memcpy(&value, item.Buffer, sizeof value);
        // With the counter at 7, a value of 0 becomes 8 and moves the counter to 8, a given 20 is
        // kept and moves it to 20, and a given 5 is kept without touching it.
        if (value == 0) {
            value = header.AutoIncCounter() + 1;
            header.SetAutoIncCounter(value);
            if (item.Buffer)
                std::memcpy(item.Buffer, &value, sizeof value);
            // The unique check searched with the 0, so its position no longer holds for an index
            // on this field.
            changed[static_cast<std::size_t>(autoIncField_)] = true;
        } else if (value > header.AutoIncCounter()) {
            header.SetAutoIncCounter(value);
        }
    }

    // Deleted records are counted as well, so the new record's number does not clash with a former
    // one.
    const std::int32_t n = header.RecordCount();
    std::int64_t length = fileIO_.FileLength();
    std::vector<std::int32_t> &recordBlocks = recordBlocks_;
    std::vector<std::int32_t> insertPositions;
    std::int32_t dataPosition = 0;
    // From here on the file and the tab copies change; a failure part way
    // reloads the lists from what the file then holds.
    try {
        // The record goes to the end of the file, its blobs right behind its
        // fixed part, and a new record-tab block right before it: one write.
        const bool newBlock = n % kTabEntries == 0;
        const std::int64_t blockPosition = length;
        // At a file length of 50000, a new tab block takes 50000 and the data starts
        // kRecordTabBlockSize further on; without one the data starts at 50000 itself.
        dataPosition = static_cast<std::int32_t>(newBlock ? length + kRecordTabBlockSize : length);
        const std::vector<bool> cut = NormaliseStrings(buffers);
        for (std::size_t f = 0; f < cut.size(); ++f)
            changed[f] = changed[f] || cut[f];
        // The blob fields' encoded values, in field order.
        std::vector<TMemoryStream> encoded(blobFields_.size());
        // The blobs are encoded before the image is made, because their encoded sizes decide how
        // large it has to be.
        std::int64_t imageSize = (newBlock ? kRecordTabBlockSize : 0) + recordSize_;
        for (std::size_t b = 0; b < blobFields_.size(); ++b) {
            EncodeBlob(buffers.Items(blobFields_[b]), blobFields_[b], encoded[b]);
            imageSize += BlobAllocation(static_cast<std::int32_t>(encoded[b].GetSize()));
        }
        std::vector<std::uint8_t> &image = writeImage_;
        image.assign(static_cast<std::size_t>(imageSize), 0);
        std::uint8_t *fixedPart = image.data() + (newBlock ? kRecordTabBlockSize : 0);
        // The new block's first entry, behind the link to a next block, which stays 0.
        if (newBlock)
            PutInt32(image.data() + 4, dataPosition);
        for (std::int32_t f = 0; f < fieldDefs_.Count(); ++f)
            if (!IsBlobFieldType(fieldDefs_.Items(f).FieldType))
                EncodeField(buffers.Items(f), f, fixedPart);
        std::vector<std::int64_t> blobPositions;
        std::int64_t blobPosition = static_cast<std::int64_t>(dataPosition) + recordSize_;
        for (std::size_t b = 0; b < blobFields_.size(); ++b) {
            const auto stored = static_cast<std::int32_t>(encoded[b].GetSize());
            const std::int32_t allocated = BlobAllocation(stored);
            // blockPosition is the file position of the image's first byte even when no block is
            // added, so subtracting it turns a file position into an offset in the image.
            PutBlobImage(encoded[b], image.data() + (blobPosition - blockPosition));
            std::uint8_t *descriptor = fixedPart + FieldOffset(blobFields_[b]);
            // A blob field's place in the fixed part holds a descriptor: position, encoded size
            // and allocated size, four bytes each.
            PutInt32(descriptor, static_cast<std::int32_t>(blobPosition));
            PutInt32(descriptor + 4, stored);
            PutInt32(descriptor + 8, allocated);
            blobPositions.push_back(blobPosition);
            blobPosition += allocated;
        }
        if (newBlock) {
            // The block and the record are in the file before the header or the previous block
            // refers to them.
            fileIO_.WriteAt(blockPosition, image.data(), imageSize);
            if (n == 0) {
                header.SetRecordTabPosition(static_cast<std::int32_t>(blockPosition));
            } else {
                std::uint8_t link[4];
                PutInt32(link, static_cast<std::int32_t>(blockPosition));
                fileIO_.WriteAt(recordBlocks.back(), link, 4);
            }
            recordBlocks.push_back(static_cast<std::int32_t>(blockPosition));
        } else {
            std::uint8_t entry[kRecordTabEntrySize] = {};
            PutInt32(entry, dataPosition);
            fileIO_.WriteAt(static_cast<std::int64_t>(recordBlocks.back()) + 4 +
                                static_cast<std::int64_t>(kRecordTabEntrySize) * (n % kTabEntries),
                            entry, kRecordTabEntrySize);
            fileIO_.WriteAt(dataPosition, image.data(), imageSize);
        }
        for (std::size_t b = 0; b < blobFields_.size(); ++b)
            VerifyBlob(buffers.Items(blobFields_[b]), blobFields_[b], encoded[b], blobPositions[b],
                       BlobAllocation(static_cast<std::int32_t>(encoded[b].GetSize())));
        // Done before the index work, so that comparisons with this record later on find its key
        // in the cache.
        RememberKeyValues(n, dataPosition, fixedPart);

        // Index chains: new tab blocks at the end of the file, then the links.
        for (std::int32_t k = 0; k < indexDefs_.Count(); ++k) {
            // The unique check's search serves when the key stayed as it was.
            const TSearchResult &search = searches[static_cast<std::size_t>(k)];
            // A position from the unique check is out of date as soon as a key field was given a
            // number or cut.
            bool reusable = search.Done;
            for (std::int32_t field : indexDefs_.Items(k).FieldIdxes)
                reusable = reusable && !changed[static_cast<std::size_t>(field)];
            // Follows the rule of GetInsertPosition: 0 for an empty list, the found position for a
            // key before it, otherwise one further.
            const std::int32_t position = !reusable                  ? GetInsertPosition(buffers, k)
                                          : search.Outcome == soEmpty  ? 0
                                          : search.Outcome == soBefore ? search.Position
                                                                       : search.Position + 1;
            insertPositions.push_back(position);
            auto &blocks = indexBlocks_[static_cast<std::size_t>(k)];
            auto &chain = links_[static_cast<std::size_t>(k)];
            if (n % kTabEntries == 0) {
                // The length is asked for again with each index, since the block just added for
                // the one before has moved the end of the file.
                const auto blockPosition = static_cast<std::int32_t>(fileIO_.FileLength());
                std::vector<std::uint8_t> block(kIndexTabBlockSize, 0);
                fileIO_.WriteAt(blockPosition, block.data(), kIndexTabBlockSize);
                if (n == 0) {
                    // The first block is reached from the header, a later one from the block
                    // before it.
                    header.SetIndexTabPosition(k, blockPosition);
                } else {
                    std::uint8_t link[4];
                    PutInt32(link, blockPosition);
                    fileIO_.WriteAt(blocks.back(), link, 4);
                }
                blocks.push_back(blockPosition);
            }
            // The chain is addressed by record number, so entry n has to exist before it is
            // linked.
            chain.push_back(-1);
            std::int32_t predecessor = -1;
            if (n == 0) {
                header.SetIndexHead(k, 0);
            } else if (position > 0) {
                // The list does not hold the new record yet, so position - 1 is the entry it will
                // follow. In a list 4, 7, 2 with position 2, that is record 7, whose link the new
                // record takes over.
                predecessor = List(k + 1)[static_cast<std::size_t>(position - 1)].RecordNumber;
                chain[static_cast<std::size_t>(n)] = chain[static_cast<std::size_t>(predecessor)];
                chain[static_cast<std::size_t>(predecessor)] = n;
            } else {
                // Also serves a table whose records are all deleted: the list is empty, but the
                // old chain still stands and goes on behind the new record.
                chain[static_cast<std::size_t>(n)] = header.IndexHead(k);
                header.SetIndexHead(k, n);
            }
            // A key that sorts after every other (an AutoInc value) links the
            // previous record's entry, its neighbour in the block: one write.
            if (predecessor == n - 1 && n % kTabEntries != 0) {
                WriteIndexEntries(blocks, chain, predecessor, 2);
            } else {
                // The new record's entry goes first, so its predecessor does not point to an
                // unwritten one.
                WriteIndexEntries(blocks, chain, n, 1);
                if (predecessor >= 0)
                    WriteIndexEntries(blocks, chain, predecessor, 1);
            }
        }

        header.SetRecordCount(n + 1);
        WriteHeaderChanges(header);
    } catch (...) {
        // Chains and block lists were changed in place and may be ahead of the file, so they are
        // read from it again before the error goes on.
        ReloadAfterFailure();
        throw;
    }

    // Header copy, record tab and lists follow only when the file has taken everything.
    header_ = header;
    recordTab_.push_back({dataPosition, 0});
    const TRecordListItem added{dataPosition, n};
    lists_[0].push_back(added);
    // A notification comes right after the insert into the list it concerns, with -1 for the
    // natural order. Lists of later indexes do not hold the record at that moment.
    if (notify)
        notify->RecordAppended(-1, static_cast<std::int32_t>(lists_[0].size()) - 1, added);
    for (std::int32_t k = 0; k < indexDefs_.Count(); ++k) {
        TRecordList &list = lists_[static_cast<std::size_t>(k + 1)];
        const std::int32_t position = insertPositions[static_cast<std::size_t>(k)];
        list.insert(list.begin() + position, added);
        if (notify)
            notify->RecordAppended(k, position, added);
    }
}

// Rewrites a record's fixed part in place and moves the record within the indexes whose order it
// changes. naturalPosition refers to the list as it stands before the call.
void TKeelTableIO::UpdateRecordData(TFieldBuffers &buffers, std::int32_t naturalPosition, TKeelTableIONotify *notify)
{
    TKeelDBFileLock lock(fileIO_);
    if (naturalPosition < 0 || naturalPosition >= static_cast<std::int32_t>(List(0).size()))
        throw EDatabaseError("General error");
    // The position may point to another record after syncing, so the record is tracked by its
    // number.
    const std::int32_t recordNumber = List(0)[static_cast<std::size_t>(naturalPosition)].RecordNumber;
    SyncWithFile();
    // Another handle may have deleted the record in the meantime.
    const std::int32_t natural = NaturalPositionOf(recordNumber);
    if (natural < 0)
        throw EDatabaseError("Record not found");
    if (buffers.Count() < fieldDefs_.Count())
        throw EDatabaseError("General error");
    const std::int32_t dataPosition = List(0)[static_cast<std::size_t>(natural)].DataPosition;
    std::vector<std::uint8_t> fixedPart(static_cast<std::size_t>(recordSize_));
    // Read first so that fields the update leaves inactive go back with the bytes they had.
    fileIO_.ReadAt(dataPosition, fixedPart.data(), recordSize_, "record data");
    // The record's stored key values as field buffers, so that each index
    // list is searched by key instead of scanned. A unique key that the
    // update keeps can only meet the record itself.
    std::vector<std::vector<std::uint8_t>> storedValues;
    const TFieldBuffers storedKeys = StoredKeys(fixedPart.data(), storedValues);
    CheckUnique(buffers, recordNumber, nullptr, KeptKeys(buffers, storedKeys, storedValues));

    NormaliseStrings(buffers);
    try {
        // Looked up while the lists and the file still agree with the stored keys. The kept keys
        // are worked out again, because cutting texts may have made a value equal to the stored
        // one.
        const std::vector<std::int32_t> oldPositions =
            ListPositionsOf(recordNumber, storedKeys, KeptKeys(buffers, storedKeys, storedValues));
        for (std::int32_t f = 0; f < fieldDefs_.Count(); ++f) {
            const TFieldBufferItem &item = buffers.Items(f);
            if (!item.Active)
                continue;
            const std::int32_t type = fieldDefs_.Items(f).FieldType;
            if (IsBlobFieldType(type)) {
                TMemoryStream encoded;
                EncodeBlob(item, f, encoded);
                std::uint8_t *descriptor = fixedPart.data() + FieldOffset(f);
                std::int64_t position = GetInt32(descriptor);
                std::int32_t allocated = GetInt32(descriptor + 8);
                const auto stored = static_cast<std::int32_t>(encoded.GetSize());
                const std::int64_t length = fileIO_.FileLength();
                // A blob smaller than its allocation stays where it is. Otherwise it grows in
                // place if it ends the file, or goes to the end: 600 bytes for an allocation of
                // 512 at 20000 stay there with a file length of 20512, but move to 90000 when that
                // is the length. A descriptor that points outside the file also sends the blob to
                // the end.
                if (stored >= allocated || position < kFileHeaderSize || position + allocated > length) {
                    if (stored < allocated || position + allocated != length || position < kFileHeaderSize)
                        position = length;
                    allocated = BlobAllocation(stored);
                }
                StoreBlob(item, f, encoded, position, allocated);
                // Only the copy of the record in memory changes here; the descriptor reaches the
                // file along with the rest of the fixed part, after the blob's data.
                PutInt32(descriptor, static_cast<std::int32_t>(position));
                PutInt32(descriptor + 4, stored);
                PutInt32(descriptor + 8, allocated);
            } else if (f == autoIncField_) {
                std::int32_t value = 0;
                if (item.Buffer)
                    std::memcpy(&value, item.Buffer, sizeof value);
                // A 0 stands for no new value, so the stored number remains; KeptKeys judges it
                // the same way.
                if (value == 0)
                    continue;
                EncodeField(item, f, fixedPart.data());
                // Raised so that a later append does not give the same number out again.
                if (value > header_.AutoIncCounter()) {
                    header_.SetAutoIncCounter(value);
                    fileIO_.WriteTableHeader(tableNumber_, header_);
                }
            } else {
                EncodeField(item, f, fixedPart.data());
            }
        }
        // Where the record goes in each index whose key it changes, searched
        // among the other records as if it had left the list.
        std::vector<std::int32_t> newPositions(static_cast<std::size_t>(indexDefs_.Count()), -1);
        for (std::int32_t k = 0; k < indexDefs_.Count(); ++k) {
            const TRecordList &list = lists_[static_cast<std::size_t>(k + 1)];
            const std::int32_t oldPosition = oldPositions[static_cast<std::size_t>(k)];
            if (oldPosition == kKeyUnchanged || oldPosition < 0)
                continue;
            std::int32_t outcome = soEmpty;
            // In A, C, E, G with C at position 1 changing to F, the search sees A, E, G and gives
            // 2, which is where Move puts the record: A, E, F, G. The size is one less for the
            // record left out.
            const std::int32_t mid = SearchItems(
                buffers, static_cast<std::int32_t>(list.size()) - 1,
                [&list, oldPosition](std::int32_t i) -> const TRecordListItem & {
                    return list[static_cast<std::size_t>(i < oldPosition ? i : i + 1)];
                },
                false, 0, outcome, k);
            const std::int32_t newPosition = outcome == soEmpty ? 0 : outcome == soBefore ? mid : mid + 1;
            // A record whose new key sorts at its old place keeps -1 here, and neither its chain
            // nor its list is touched.
            if (newPosition != oldPosition)
                newPositions[static_cast<std::size_t>(k)] = newPosition;
        }
        const auto r = static_cast<std::size_t>(recordNumber);
        // The record leaves the chains it moves in before its new values are
        // written, and joins them at the new places after: a stop at any
        // point leaves it outside a chain (put back by its key on reading)
        // or where its stored key belongs, never out of key order.
        bool headsChanged = false;
        for (std::int32_t k = 0; k < indexDefs_.Count(); ++k) {
            if (newPositions[static_cast<std::size_t>(k)] < 0)
                continue;
            const TRecordList &list = lists_[static_cast<std::size_t>(k + 1)];
            auto &chain = links_[static_cast<std::size_t>(k)];
            const std::int32_t oldPosition = oldPositions[static_cast<std::size_t>(k)];
            if (oldPosition > 0) {
                const std::int32_t oldBefore = list[static_cast<std::size_t>(oldPosition - 1)].RecordNumber;
                // The previous live record takes over this record's link, so deleted records that
                // lay between the two drop out of the chain. chain[r] itself stays until the
                // record is linked again.
                chain[static_cast<std::size_t>(oldBefore)] = chain[r];
                WriteIndexEntry(indexBlocks_[static_cast<std::size_t>(k)], chain, oldBefore);
            } else {
                header_.SetIndexHead(k, chain[r]);
                headsChanged = true;
            }
        }
        if (headsChanged)
            fileIO_.WriteTableHeader(tableNumber_, header_);

        // The record keeps its data position, so the cache would go on matching the old key values
        // if they were not dropped before the write.
        keyCache_.Forget(recordNumber);
        fileIO_.WriteAt(dataPosition, fixedPart.data(), recordSize_);
        RememberKeyValues(recordNumber, dataPosition, fixedPart.data());

        headsChanged = false;
        for (std::int32_t k = 0; k < indexDefs_.Count(); ++k) {
            const std::int32_t newPosition = newPositions[static_cast<std::size_t>(k)];
            if (newPosition < 0)
                continue;
            TRecordList &list = lists_[static_cast<std::size_t>(k + 1)];
            auto &chain = links_[static_cast<std::size_t>(k)];
            const auto &blocks = indexBlocks_[static_cast<std::size_t>(k)];
            const std::int32_t oldPosition = oldPositions[static_cast<std::size_t>(k)];
            // newPosition counts the list without the record, which is exactly its place after the
            // move. The neighbour below must therefore be looked up after this line.
            list.Move(static_cast<std::size_t>(oldPosition), static_cast<std::size_t>(newPosition));
            if (newPosition > 0) {
                const std::int32_t before = list[static_cast<std::size_t>(newPosition - 1)].RecordNumber;
                chain[r] = chain[static_cast<std::size_t>(before)];
                chain[static_cast<std::size_t>(before)] = recordNumber;
                // The record's own link is written before the link that leads to it, as in an
                // append.
                WriteIndexEntry(blocks, chain, recordNumber);
                WriteIndexEntry(blocks, chain, before);
            } else {
                chain[r] = header_.IndexHead(k);
                header_.SetIndexHead(k, recordNumber);
                WriteIndexEntry(blocks, chain, recordNumber);
                headsChanged = true;
            }
            // The new place is reported in terms of the list that still holds the record at its
            // old one: a move from 1 to 2 is reported as 3, a move from 3 to 1 as 1.
            if (notify)
                notify->RecordMoved(k, oldPosition, newPosition > oldPosition ? newPosition + 1 : newPosition);
        }
        if (headsChanged)
            fileIO_.WriteTableHeader(tableNumber_, header_);
    } catch (...) {
        ReloadAfterFailure();
        throw;
    }
}

// Decodes a record's fixed part into buffers addressed by field number, so it can serve as a
// search key; values receives the bytes, which KeptKeys compares too. A blob field gets a null
// buffer, which tells the users that its value is not at hand.
TFieldBuffers TKeelTableIO::StoredKeys(const std::uint8_t *fixedPart, std::vector<std::vector<std::uint8_t>> &values)
{
    const std::int32_t count = fieldDefs_.Count();
    values.assign(static_cast<std::size_t>(count), {});
    TFieldBuffers keys;
    for (std::int32_t f = 0; f < count; ++f) {
        const std::int32_t type = fieldDefs_.Items(f).FieldType;
        auto &value = values[static_cast<std::size_t>(f)];
        if (IsBlobFieldType(type)) {
            keys.Add(nullptr, type, 0);
            continue;
        }
        const std::int32_t width = FieldWidth(f);
        value.assign(static_cast<std::size_t>(width), 0);
        fileIO_.DecodeBufferData(fixedPart + FieldOffset(f), value.data(), FieldEncrypted(f), width);
        keys.Add(value.data(), type, width);
    }
    return keys;
}

// Gives one flag per index, true when none of its key fields changes its value. Such an index
// needs neither a unique check nor a new place for the record.
std::vector<bool> TKeelTableIO::KeptKeys(const TFieldBuffers &newValues, const TFieldBuffers &storedKeys,
                                         const std::vector<std::vector<std::uint8_t>> &stored) const
{
    // A key field keeps its value when the update leaves it alone (inactive,
    // or an AutoInc value of 0) or writes the same bytes.
    auto keeps = [&](std::int32_t field) {
        const TFieldBufferItem &item = newValues.Items(field);
        const auto &old = stored[static_cast<std::size_t>(field)];
        if (!item.Active)
            return true;
        if (field == autoIncField_ && item.Buffer &&
            GetInt32(static_cast<const std::uint8_t *>(item.Buffer)) == 0)
            return true;
        // Without two values to compare, the field counts as changed, which costs a search but no
        // correctness.
        if (storedKeys.Items(field).Buffer == nullptr || !item.Buffer)
            return false;
        // Where the new buffer is shorter than the stored width, the stored rest must be zero,
        // since EncodeField would pad with zeros: 10 equal bytes and 11 zeros match a width of 21.
        const std::size_t compared = std::min(old.size(), static_cast<std::size_t>(std::max(item.Size, 0)));
        return std::memcmp(item.Buffer, old.data(), compared) == 0 &&
               std::all_of(old.begin() + static_cast<std::ptrdiff_t>(compared), old.end(),
                           [](std::uint8_t b) { return b == 0; });
    };
    std::vector<bool> kept;
    for (std::int32_t k = 0; k < indexDefs_.Count(); ++k) {
        const TIntegerAry &keyFields = indexDefs_.Items(k).FieldIdxes;
        kept.push_back(std::all_of(keyFields.begin(), keyFields.end(), keeps));
    }
    return kept;
}

// Finds the record in each index list by its stored key, or gives kKeyUnchanged where the key is
// kept. A record that a list does not hold gives -1.
std::vector<std::int32_t> TKeelTableIO::ListPositionsOf(std::int32_t recordNumber, const TFieldBuffers &keys,
                                                        const std::vector<bool> &kept)
{
    std::vector<std::int32_t> positions;
    for (std::int32_t k = 0; k < indexDefs_.Count(); ++k) {
        const TRecordList &list = List(k + 1);
        if (kept[static_cast<std::size_t>(k)]) {
            positions.push_back(kKeyUnchanged);
            continue;
        }
        std::int32_t found = -1;
        bool searchable = true;
        for (std::int32_t field : indexDefs_.Items(k).FieldIdxes)
            searchable = searchable && keys.Items(field).Buffer != nullptr;
        if (searchable) {
            std::int32_t outcome = soEmpty;
            // Starts at the first equal key, so that the walk below passes the duplicates in order
            // until it meets the record number.
            std::int32_t i = SearchIndexBound(keys, list, false, 0, outcome, true, k);
            while (outcome == soEqual && i < static_cast<std::int32_t>(list.size())) {
                if (list[static_cast<std::size_t>(i)].RecordNumber == recordNumber) {
                    found = i;
                    break;
                }
                // The first entry with a different key ends the run of duplicates; the record is
                // not among them.
                if (++i < static_cast<std::int32_t>(list.size()) &&
                    CompareKey(keys, list[static_cast<std::size_t>(i)], false, 0, k) != 0)
                    break;
            }
        }
        // Blob keys, and a search that did not meet the record, fall back to scanning the list.
        positions.push_back(found >= 0 ? found : PositionInList(list, recordNumber));
    }
    return positions;
}

void TKeelTableIO::ReloadAfterFailure()
{
    // Cleared before the reload, so that the next write cannot take the short way through
    // SyncWithFile, whatever happens below.
    syncedStamp_ = 0;
    try {
        LoadLists(fileIO_.ReadTableHeader(tableNumber_));
    } catch (const std::exception &) {
        // The file cannot be read back either; the next write re-reads it.
        header_.Bytes.fill(0);
    }
}

// Marks the record's tab entry as deleted and takes the record out of the lists. Its data and its
// links stay in the file, and readers of the chains pass over it by the mark.
void TKeelTableIO::DeleteRecordData(std::int32_t naturalPosition)
{
    TKeelDBFileLock lock(fileIO_);
    if (naturalPosition < 0 || naturalPosition >= static_cast<std::int32_t>(List(0).size()))
        throw EDatabaseError("General error");
    const std::int32_t recordNumber = List(0)[static_cast<std::size_t>(naturalPosition)].RecordNumber;
    SyncWithFile();
    // Another handle was faster: the record is gone already, and the call ends without an error.
    if (NaturalPositionOf(recordNumber) < 0)
        return;
    fileIO_.MarkRecordDeleted(static_cast<std::int32_t>(RecordEntryPosition(recordNumber)));
    recordTab_[static_cast<std::size_t>(recordNumber)].Deleted = 1;
    // The natural list is among these. Index lists are ordered by key, not by number, so they are
    // scanned.
    for (TRecordList &list : lists_) {
        const std::int32_t position = PositionInList(list, recordNumber);
        if (position >= 0)
            list.erase(list.begin() + position);
    }
}

// Empties the table through its header: with no record count and no tab positions, nothing leads
// to the old records. The AutoInc counter restarts too, so the next number given out is 1.
void TKeelTableIO::EmptyTableData()
{
    TKeelDBFileLock lock(fileIO_);
    SyncWithFile();
    header_.SetRecordTabPosition(0);
    header_.SetRecordCount(0);
    header_.SetAutoIncCounter(0);
    // Covers the index entries up to kMaxIndexes, beyond those in use.
    for (std::int32_t k = 0; k < kMaxIndexes; ++k) {
        header_.SetIndexHead(k, 0);
        header_.SetIndexTabPosition(k, 0);
    }
    fileIO_.WriteTableHeader(tableNumber_, header_);
    fileIO_.FlushDatabaseFile();
    // Record numbers start from 0 again, so values cached under the old ones have to go.
    keyCache_.Clear();
    recordTab_.clear();
    recordBlocks_.clear();
    for (auto &blocks : indexBlocks_)
        blocks.clear();
    for (auto &chain : links_)
        chain.clear();
    for (TRecordList &list : lists_)
        list.clear();
}

// Brings a stored field into the caller's buffer. A blob is not read here: its stream is told
// where the data lies and how it is encoded, so that it can be loaded later.
void TKeelTableIO::DecodeField(std::int32_t field, const std::uint8_t *storedField, std::int32_t dataPosition,
                               TFieldBufferItem &item)
{
    if (IsBlobFieldType(fieldDefs_.Items(field).FieldType)) {
        item.Blob()->Clear();
        item.Blob()->SetLoadInfo(&fileIO_, static_cast<std::int64_t>(dataPosition) + FieldOffset(field),
                                 FieldCompressed(field), FieldEncrypted(field), this, field);
        return;
    }
    const std::int32_t width = FieldWidth(field);
    // Equal sizes allow decoding straight into the buffer. Otherwise the value takes the way
    // through rawValue_, to be cut or padded with zeros to the buffer's size.
    if (width == item.Size) {
        fileIO_.DecodeBufferData(storedField, item.Buffer, FieldEncrypted(field), width);
    } else {
        std::vector<std::uint8_t> &value = rawValue_;
        value.resize(static_cast<std::size_t>(width));
        fileIO_.DecodeBufferData(storedField, value.data(), FieldEncrypted(field), width);
        std::memset(item.Buffer, 0, static_cast<std::size_t>(item.Size));
        std::memcpy(item.Buffer, value.data(), static_cast<std::size_t>(std::min(width, item.Size)));
    }
    // Text is terminated in the last byte, even when the stored value fills the buffer.
    if (IsStringFieldType(fieldDefs_.Items(field).FieldType) && item.Size > 0)
        static_cast<char *>(item.Buffer)[item.Size - 1] = 0;
}

// Reads the record at a position of the given list, which may be a component's own copy. Inactive
// fields and those without a buffer keep what they had. A position outside the list, such as -1
// before the first record, is refused.
void TKeelTableIO::ReadRecordData(TFieldBuffers &buffers, const TRecordList &list, std::int32_t listPosition)
{
    if (listPosition < 0 || listPosition >= static_cast<std::int32_t>(list.size()))
        throw EDatabaseError("No records");
    // Reading ahead is confined to a file held alone, where no other handle can change the bytes
    // in between.
    if (fileIO_.HoldsFileAlone())
        FollowReadRun(list, listPosition);
    TKeelDBFileLock lock(fileIO_);
    const std::int32_t dataPosition = list[static_cast<std::size_t>(listPosition)].DataPosition;
    std::vector<std::uint8_t> &fixedPart = readRecord_;
    fixedPart.resize(static_cast<std::size_t>(recordSize_));
    fileIO_.ReadAt(dataPosition, fixedPart.data(), recordSize_, "record data");
    for (std::int32_t f = 0; f < fieldDefs_.Count() && f < buffers.Count(); ++f) {
        TFieldBufferItem &item = buffers.Items(f);
        if (item.Active && item.Buffer)
            DecodeField(f, fixedPart.data() + FieldOffset(f), dataPosition, item);
    }
}

void TKeelTableIO::FollowReadRun(const TRecordList &list, std::int32_t listPosition)
{
    // A scan reads the records of a list one after the other; after a few
    // of them, the stretches of the file that the next ones lie in are read
    // ahead at once, when they are few enough to keep and each serves many
    // records. Lookups and jumps read record by record.
    constexpr std::int32_t kRunStart = 8;
    constexpr std::int32_t kAheadRecords = 4096;
    constexpr std::size_t kRecordsPerStretch = 32;
    // A blob is usually written right behind its record.
    constexpr std::int64_t kBlobSlack = 4096;
    // A run is known by the list's address and the position expected next. Anything else starts a
    // new run, with its count at 0.
    if (&list != runList_ || listPosition != runNext_) {
        runList_ = &list;
        runLength_ = 0;
        runAheadEnd_ = listPosition;
    }
    runNext_ = listPosition + 1;
    // A run from position 0 reaches the count of 8 at position 7 and covers the records up to 4102
    // at most; the next look is due at 4103.
    if (++runLength_ < kRunStart || listPosition < runAheadEnd_)
        return;
    const std::int32_t end = std::min(static_cast<std::int32_t>(list.size()), listPosition + kAheadRecords);
    std::vector<std::int64_t> &stretches = readStretches_;
    stretches.clear();
    for (std::int32_t i = listPosition; i < end; ++i)
        stretches.push_back(list[static_cast<std::size_t>(i)].DataPosition / kStretch);
    std::sort(stretches.begin(), stretches.end());
    stretches.erase(std::unique(stretches.begin(), stretches.end()), stretches.end());
    // Set before the checks below, so that a stretch of records found unsuitable is not examined
    // again at each of its positions.
    runAheadEnd_ = end;
    // Each stretch has to serve 32 records on average: 4096 records may spread over 128 stretches,
    // and the last 100 records of a list over 3.
    if (static_cast<std::int64_t>(stretches.size()) * (kStretch + recordSize_ + kBlobSlack) > TKeelReadAhead::kBudget ||
        static_cast<std::size_t>(end - listPosition) < kRecordsPerStretch * stretches.size())
        return;
    // The surplus covers a record that starts just before the end of a stretch, along with a small
    // blob behind it.
    for (const std::int64_t stretch : stretches)
        fileIO_.ReadAhead(stretch * kStretch, kStretch + recordSize_ + kBlobSlack);
}

// The bytes one record takes in the output of ReadStoredFields: widths 4 and 21 give 25, and blob
// fields add nothing.
std::size_t TKeelTableIO::StoredFieldsStride(const std::vector<std::int32_t> &fields) const
{
    std::size_t stride = 0;
    for (std::int32_t f : fields)
        if (!IsBlobFieldType(fieldDefs_.Items(f).FieldType))
            stride += static_cast<std::size_t>(FieldWidth(f));
    return stride;
}

// Copies the chosen fields of count records, still encoded, in list order: record i of the range
// starts at i times the stride. DecodeStoredFields takes them apart again. The range must lie
// within the list.
void TKeelTableIO::ReadStoredFields(const TRecordList &list, std::int32_t first, std::int32_t count,
                                    const std::vector<std::int32_t> &fields, std::vector<std::uint8_t> &stored)
{
    // The records are put into buckets by the stretch of the file their data
    // starts in, and each bucket's records are read with one read from its
    // first record to its last: no sort, and within a stretch the order does
    // not matter.
    const std::size_t stride = StoredFieldsStride(fields);
    stored.resize(static_cast<std::size_t>(count) * stride);
    if (count <= 0)
        return;
    struct TPart {
        std::int32_t Offset;
        std::int32_t Width;
    };
    std::vector<TPart> parts;
    for (std::int32_t f : fields)
        if (!IsBlobFieldType(fieldDefs_.Items(f).FieldType))
            parts.push_back({FieldOffset(f), FieldWidth(f)});
    const auto items = list.begin() + first;
    std::int64_t low = items[0].DataPosition;
    std::int64_t high = low;
    for (std::int32_t i = 1; i < count; ++i) {
        low = std::min<std::int64_t>(low, items[i].DataPosition);
        high = std::max<std::int64_t>(high, items[i].DataPosition);
    }
    // Whole stretches, so that a block a scan's stretch holds is not read
    // again.
    low -= low % kStretch;
    const auto buckets = static_cast<std::size_t>((high - low) / kStretch + 1);
    std::vector<std::int32_t> &starts = readBuckets_;
    // A counting sort. Sizes are counted one place to the right and then summed, so starts[b] is
    // where bucket b begins. Records in buckets 0, 2, 0 give starts 0, 2, 2, 3 and the read order
    // 0, 2, 1.
    starts.assign(buckets + 1, 0);
    for (std::int32_t i = 0; i < count; ++i)
        ++starts[static_cast<std::size_t>((items[i].DataPosition - low) / kStretch) + 1];
    for (std::size_t b = 1; b <= buckets; ++b)
        starts[b] += starts[b - 1];
    readOrder_.resize(static_cast<std::size_t>(count));
    {
        // A copy moves on as the buckets fill, while starts keeps the borders for the reading
        // loop.
        std::vector<std::int32_t> fill(starts.begin(), starts.end() - 1);
        for (std::int32_t i = 0; i < count; ++i)
            readOrder_[static_cast<std::size_t>(fill[static_cast<std::size_t>((items[i].DataPosition - low) / kStretch)]++)] = i;
    }
    for (std::size_t b = 0; b < buckets; ++b) {
        const auto begin = static_cast<std::size_t>(starts[b]);
        const auto end = static_cast<std::size_t>(starts[b + 1]);
        if (begin == end)
            continue;
        // Within a bucket the records are unsorted, so the lowest and highest positions are looked
        // for; the size of one record is then added to reach the end of the last.
        std::int64_t from = items[readOrder_[begin]].DataPosition;
        std::int64_t to = from;
        for (std::size_t j = begin + 1; j < end; ++j) {
            from = std::min<std::int64_t>(from, items[readOrder_[j]].DataPosition);
            to = std::max<std::int64_t>(to, items[readOrder_[j]].DataPosition);
        }
        to += recordSize_;
        // Held alone, the block stays in memory for the reads of whole
        // records that follow (a filter's matches, say).
        const std::uint8_t *block = fileIO_.HeldBytes(from, to - from);
        // When no held memory is available, the block goes into readBlock_, which the next bucket
        // overwrites; the fields are copied out before that.
        if (!block) {
            readBlock_.resize(static_cast<std::size_t>(to - from));
            fileIO_.ReadAt(from, readBlock_.data(), to - from, "record data");
            block = readBlock_.data();
        }
        for (std::size_t j = begin; j < end; ++j) {
            const std::int32_t k = readOrder_[j];
            const std::uint8_t *fixedPart = block + (items[k].DataPosition - from);
            // The place in the output comes from the record's place in the list, not from the
            // order of reading.
            std::uint8_t *out = stored.data() + static_cast<std::size_t>(k) * stride;
            for (const TPart &part : parts) {
                std::memcpy(out, fixedPart + part.Offset, static_cast<std::size_t>(part.Width));
                out += part.Width;
            }
        }
    }
}

// fields must be the same list, in the same order, as the one given to ReadStoredFields, since the
// position in stored is derived from it.
void TKeelTableIO::DecodeStoredFields(const std::uint8_t *stored, const TRecordListItem &item,
                                      const std::vector<std::int32_t> &fields, TFieldBuffers &buffers)
{
    for (std::int32_t f : fields) {
        TFieldBufferItem &buffer = buffers.Items(f);
        const bool blob = IsBlobFieldType(fieldDefs_.Items(f).FieldType);
        if (buffer.Active && buffer.Buffer)
            DecodeField(f, stored, item.DataPosition, buffer);
        // The position advances even if the buffer is inactive, or the fields behind it would be
        // read from the wrong bytes. A blob took no room there; DecodeField works from the data
        // position for it.
        if (!blob)
            stored += FieldWidth(f);
    }
}

// A binary search, possible because list 0 ascends by record number and an append adds the highest
// number at its end. Returns -1 for a deleted or unknown record.
std::int32_t TKeelTableIO::NaturalPositionOf(std::int32_t recordNumber) const
{
    const TRecordList &list = lists_.at(0);
    const auto found = std::lower_bound(list.begin(), list.end(), recordNumber,
                                        [](const TRecordListItem &item, std::int32_t number) {
                                            return item.RecordNumber < number;
                                        });
    if (found == list.end() || found->RecordNumber != recordNumber)
        return -1;
    return static_cast<std::int32_t>(found - list.begin());
}

// Looks at one entry after the other, which works for a list in whatever order, and returns -1 if
// the record is not in it.
std::int32_t TKeelTableIO::PositionInList(const TRecordList &list, std::int32_t recordNumber)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].RecordNumber == recordNumber)
            return static_cast<std::int32_t>(i);
    return -1;
}

}  // namespace storage
