// TKeelTableIO: the in-memory side of one table of a connected database and
// the only writer of its records. It reads the table header into field and
// index definitions, keeps the record-tab entries and one ordered list per
// index, finds keys by binary search (each probe reads the probed field from
// the file) and performs append, update, delete and empty through the file
// layer, keeping the on-disk index chains in step.
//
// Lists: list 0 is the natural order (live records by record number); list
// k >= 1 holds the live records in the key order of index k - 1. Each entry
// is a pair (data position, record number).
//
// Every write runs under the file lock and first re-reads the table header
// (unless this handle has read it already during the same hold of the lock,
// see TKeelDBFileIO::HoldStamp); when another handle changed the table meanwhile, the lists are reloaded
// (ChangeStamp rises) before anything is written. An append writes record
// data, blobs and index entries first and the header with the raised record
// count last; a link to the record at the count is therefore an append that
// never finished, read as if the record were absent (see ReadIndexTab). An
// update that moves a record in an index unlinks it, writes its new values
// and links it at its new place, so a stop in between leaves it outside the
// chain, where the reader puts it back by its stored key. Either repair is
// written by the next writer under the lock before its own write. The table components that share the object work on copies of
// its lists and follow its changes through TKeelTableIONotify.
//
// A scan (record reads one list position after the other) while the file is
// held alone reads the file ahead in large stretches (TKeelDBFileIO::
// ReadAhead); lookups, and reads under a lock of their own, read each record.
#pragma once

#include "storage/expr_node.h"
#include "storage/expr_node_types.h"
#include "storage/algo/memory_stream.h"
#include "storage/expr_nodes.h"
#include "storage/field_buffers.h"
#include "storage/keel_db_file_io.h"
#include "storage/keel_field_def.h"
#include "storage/keel_index_def.h"
#include "storage/keel_table_header.h"
#include "storage/record_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace storage {

// Search outcomes.
constexpr std::int32_t soEmpty = -2;
constexpr std::int32_t soBefore = -1;
constexpr std::int32_t soEqual = 0;
constexpr std::int32_t soAfter = 1;

// The table component's side of list maintenance. IndexNumber -1 is the
// natural order. On a move, NewPosition is the place before which the record
// goes in the list that still holds it at OldPosition.
class TKeelTableIONotify {
public:
    virtual void RecordAppended(std::int32_t indexNumber, std::int32_t insertPosition,
                                const TRecordListItem &item) = 0;
    virtual void RecordMoved(std::int32_t indexNumber, std::int32_t oldPosition, std::int32_t newPosition) = 0;

protected:
    ~TKeelTableIONotify() = default;
};

class TKeelTableIO {
public:
    TKeelTableIO(TKeelDBFileIO &fileIO, const std::string &tableName);
    TKeelTableIO(const TKeelTableIO &) = delete;
    TKeelTableIO &operator=(const TKeelTableIO &) = delete;

    void Open();
    void Close();
    // Re-reads an open table (after compaction or another handle's changes).
    void Refresh();
    std::int32_t OpenCount() const { return openCount_; }
    const std::string &TableName() const { return tableName_; }
    TKeelDBFileIO &FileIO() const { return fileIO_; }

    const TKeelFieldDefs &FieldDefs() const { return fieldDefs_; }
    const TKeelIndexDefs &IndexDefs() const { return indexDefs_; }
    std::int32_t RecordSize() const { return recordSize_; }
    std::int32_t FieldOffset(std::int32_t field) const { return offsets_.at(static_cast<std::size_t>(field)); }
    std::int32_t FieldWidth(std::int32_t field) const { return widths_.at(static_cast<std::size_t>(field)); }
    std::int32_t AutoIncField() const { return autoIncField_; }
    std::int32_t AutoIncCounter() const { return header_.AutoIncCounter(); }
    std::int32_t RecordCount() const { return header_.RecordCount(); }
    bool FieldCompressed(std::int32_t field) const;
    bool FieldEncrypted(std::int32_t field) const;

    // List 0 natural order, list k index k - 1. A secondary index's list is
    // read when first asked for (a damaged chain is reported then), under
    // the file lock and against the header the other lists came from; every
    // write first reads those still pending.
    const TRecordList &List(std::int32_t listNumber);
    // Rises whenever the lists are reloaded from the file.
    std::int32_t ChangeStamp() const { return changeStamp_; }

    std::int32_t SearchIndexList(const TFieldBuffers &buffers, const TRecordList &list, bool partial,
                                 std::int32_t fieldCount, std::int32_t &outcome, std::int32_t indexNumber);
    std::int32_t SearchIndexBound(const TFieldBuffers &buffers, const TRecordList &list, bool partial,
                                  std::int32_t fieldCount, std::int32_t &outcome, bool first, std::int32_t indexNumber);
    // Where a record with the buffers' key goes in List (by default the
    // layer's own list of the index).
    std::int32_t GetInsertPosition(const TFieldBuffers &buffers, std::int32_t indexNumber);
    std::int32_t GetInsertPosition(const TFieldBuffers &buffers, const TRecordList &list, std::int32_t indexNumber);

    void AppendRecordData(TFieldBuffers &buffers, TKeelTableIONotify *notify);
    void UpdateRecordData(TFieldBuffers &buffers, std::int32_t naturalPosition, TKeelTableIONotify *notify);
    void DeleteRecordData(std::int32_t naturalPosition);
    void EmptyTableData();
    void ReadRecordData(TFieldBuffers &buffers, const TRecordList &list, std::int32_t listPosition);
    // Bytes per record that ReadStoredFields keeps for Fields: the stored
    // widths of the fixed-width ones (a blob field keeps none).
    std::size_t StoredFieldsStride(const std::vector<std::int32_t> &fields) const;
    // The stored bytes of Fields of the Count records of List from First
    // on, StoredFieldsStride bytes per record in list order, read in blocks
    // of the file taken in the order of the records' data (a pass over many
    // records needs far fewer reads than one per record). The caller holds
    // the file lock.
    void ReadStoredFields(const TRecordList &list, std::int32_t first, std::int32_t count,
                          const std::vector<std::int32_t> &fields, std::vector<std::uint8_t> &stored);
    // Fills the buffers of Fields as ReadRecordData would, from one record's
    // bytes as ReadStoredFields keeps them; the other buffers stay as they are.
    void DecodeStoredFields(const std::uint8_t *stored, const TRecordListItem &item,
                            const std::vector<std::int32_t> &fields, TFieldBuffers &buffers);

    // Position in list 0 of a record number, or -1.
    std::int32_t NaturalPositionOf(std::int32_t recordNumber) const;
    // Position in any list of a record number (linear), or -1.
    static std::int32_t PositionInList(const TRecordList &list, std::int32_t recordNumber);

    // The decoded stored value of one key field of a record, kept for later
    // probes; values written by this object are forgotten when they change,
    // and all are forgotten whenever the lists are reloaded.
    const std::vector<std::uint8_t> &StoredKeyValue(const TRecordListItem &item, std::int32_t field);
    // The decoded stored value of one field of the record at DataPosition,
    // zero-terminated (for text comparisons).
    void ReadFieldData(std::int32_t dataPosition, std::int32_t field, std::vector<std::uint8_t> &value);

private:
    // A chain entry, or an index's head, that the file holds otherwise than
    // the lists read it: written before the next write of this table.
    struct TChainRepair {
        std::int32_t IndexNumber = 0;
        // The record whose entry is written, or the new head.
        std::int32_t RecordNumber = 0;
        bool Head = false;
    };
    void ReadTable();
    void LoadLists(const TKeelTableHeader &header);
    // Reads index K's tab and walks its chain over Tab into List, raising
    // the damage it finds and noting the repairs it needs.
    void LoadIndexList(std::int32_t k, const TKeelTableHeader &header, const TRecordTabItems &tab,
                       const TRecordList &natural, std::vector<std::int32_t> &links,
                       std::vector<std::int32_t> &blocks, TRecordList &list, std::vector<TChainRepair> &repairs);
    // Reads the list of IndexNumber (-1: of every index) when still pending.
    void LoadPendingLists(std::int32_t indexNumber);
    // With exactly one live record missing from the chain of an index (an
    // update stopped while it moved the record), puts it where its stored
    // key sorts, in List and Links, and notes the repair.
    void PlaceUnlinkedRecord(std::int32_t indexNumber, const TRecordList &natural, const std::vector<bool> &seen,
                             TRecordList &list, std::vector<std::int32_t> &links, std::int32_t &head,
                             std::vector<TChainRepair> &repairs);
    // Writes the pending chain repairs (under the lock, before a write).
    void RepairChains();
    // The stored values of a record's fixed part as field buffers over
    // Values (blob fields without a buffer).
    TFieldBuffers StoredKeys(const std::uint8_t *fixedPart, std::vector<std::vector<std::uint8_t>> &values);
    void ClearTable();
    // Under the lock: re-reads the header and reloads the lists when the file changed.
    void SyncWithFile();
    // The position of a record in each index list, found by its stored key
    // (in FixedPart), or kKeyUnchanged for an index whose key NewValues keep.
    static constexpr std::int32_t kKeyUnchanged = -2;
    std::vector<std::int32_t> ListPositionsOf(std::int32_t recordNumber, const std::uint8_t *fixedPart,
                                              const TFieldBuffers &newValues);
    // After a write that failed part way: the lists again as the file holds them.
    void ReloadAfterFailure();
    void ForgetKeyValues(std::int32_t recordNumber);
    // Keeps the key values of a record just written from its fixed part, as
    // a probe would read them back.
    void RememberKeyValues(std::int32_t recordNumber, std::int32_t dataPosition, const std::uint8_t *fixedPart);
    // The binary search over Size items, the item at I being ItemAt(I).
    template <class ItemAt>
    std::int32_t SearchItems(const TFieldBuffers &buffers, std::int32_t size, ItemAt itemAt, bool partial,
                             std::int32_t fieldCount, std::int32_t &outcome, std::int32_t indexNumber);
    struct TSearchResult {
        bool Done = false;
        std::int32_t Position = -1;
        std::int32_t Outcome = soEmpty;
    };
    // Raises the conflict of a unique index; Results receives each unique
    // index's search.
    void CheckUnique(const TFieldBuffers &buffers, std::int32_t ownRecordNumber,
                     std::vector<TSearchResult> *results = nullptr);
    std::int32_t CompareKey(const TFieldBuffers &buffers, const TRecordListItem &item, bool partial,
                            std::int32_t fieldCount, std::int32_t indexNumber);
    std::int32_t CompareKeyValue(const TFieldBufferItem &key, const std::uint8_t *stored,
                                 std::int32_t fieldType, bool caseInsensitive, bool partial);
    // Cuts texts to their field's size; answers which fields were cut.
    std::vector<bool> NormaliseStrings(TFieldBuffers &buffers) const;
    void EncodeBlob(const TFieldBufferItem &item, std::int32_t field, TMemoryStream &encoded);
    // Writes the encoded blob at Position with zero padding up to Allocated,
    // verified by read-back when the database asks for it.
    void StoreBlob(const TFieldBufferItem &item, std::int32_t field, TMemoryStream &encoded, std::int64_t position,
                   std::int32_t allocated);
    // Copies the encoded bytes to the start of a zeroed blob image.
    static void PutBlobImage(TMemoryStream &encoded, std::uint8_t *image);
    // When the database asks for it, reads the blob written at Position
    // back and writes it again until it decodes to the value (a bounded
    // number of attempts).
    void VerifyBlob(const TFieldBufferItem &item, std::int32_t field, TMemoryStream &encoded, std::int64_t position,
                    std::int32_t allocated);
    void EncodeField(const TFieldBufferItem &item, std::int32_t field, std::uint8_t *fixedPart);
    // Writes entry r of an index tab: (r, its next link in Chain).
    void WriteIndexEntry(const std::vector<std::int32_t> &blocks, const std::vector<std::int32_t> &chain,
                         std::int32_t recordNumber);
    // Writes Count (1 or 2) neighbouring entries of one tab block from First on.
    void WriteIndexEntries(const std::vector<std::int32_t> &blocks, const std::vector<std::int32_t> &chain,
                           std::int32_t first, std::int32_t count);
    std::int64_t RecordEntryPosition(std::int32_t recordNumber) const;
    // Writes the bytes in which Header differs from header_ (what the file
    // holds): the same file as writing all of it.
    void WriteHeaderChanges(const TKeelTableHeader &header);
    // Notes a read of a record of List; the reads of a scan read the file
    // ahead (the caller holds the file alone).
    void FollowReadRun(const TRecordList &list, std::int32_t listPosition);
    // One field of a record read into its buffer, from the field's stored
    // bytes (a blob field: its load info only).
    void DecodeField(std::int32_t field, const std::uint8_t *storedField, std::int32_t dataPosition,
                     TFieldBufferItem &item);

    TKeelDBFileIO &fileIO_;
    std::string tableName_;
    std::int32_t tableNumber_ = -1;
    std::int32_t openCount_ = 0;
    std::int32_t changeStamp_ = 0;
    TKeelFieldDefs fieldDefs_;
    TKeelIndexDefs indexDefs_;
    std::int32_t recordSize_ = 0;
    std::vector<std::int32_t> offsets_;
    std::vector<std::int32_t> widths_;
    std::int32_t autoIncField_ = -1;
    std::vector<std::int32_t> blobFields_;
    TKeelTableHeader header_;
    TRecordTabItems recordTab_;
    std::vector<std::int32_t> recordBlocks_;
    std::vector<std::vector<std::int32_t>> indexBlocks_;
    std::vector<std::vector<std::int32_t>> links_;
    std::vector<TRecordList> lists_;
    std::vector<bool> indexLoaded_;
    std::vector<TChainRepair> repairs_;
    // The file's hold stamp when SyncWithFile last read the header while
    // the file was held alone; 0 when the next write must read it again.
    std::uint64_t syncedStamp_ = 0;
    // Decoded key values of one fixed-width field, by record number: Stride
    // bytes each (the value and its terminating zero) in one block, valid
    // while Positions holds the record's data position (0: not loaded).
    struct TKeyColumn {
        std::size_t Stride = 0;
        std::vector<std::uint8_t> Bytes;
        std::vector<std::int32_t> Positions;
    };
    // The column of Field, grown to hold RecordNumber.
    TKeyColumn &KeyColumn(std::int32_t field, std::int32_t recordNumber);
    // StoredKeyValue's bytes, valid until the next call.
    const std::uint8_t *StoredKeyBytes(const TRecordListItem &item, std::int32_t field);
    std::vector<TKeyColumn> keyCache_;
    std::vector<std::uint8_t> keyValue_;
    std::vector<std::uint8_t> fieldValue_;
    std::vector<std::uint8_t> blobKey_;
    // Scratch buffers of single operations, kept to spare an allocation per
    // field and per comparison.
    std::vector<std::uint8_t> rawValue_;
    std::vector<std::uint8_t> keyScratch_;
    std::vector<std::uint8_t> readRecord_;
    std::vector<std::uint8_t> writeImage_;
    // The run of record reads in list order that FollowReadRun follows.
    const TRecordList *runList_ = nullptr;
    std::int32_t runNext_ = -1;
    std::int32_t runLength_ = 0;
    std::int32_t runAheadEnd_ = 0;
    std::vector<std::int64_t> readStretches_;
    std::vector<std::uint8_t> readBlock_;
    std::vector<std::int32_t> readOrder_;
    std::vector<std::int32_t> readBuckets_;
    TExprNodes compareNodes_{nullptr};
    TExprNode *keyNode_ = nullptr;
    TExprNode *storedNode_ = nullptr;
};

}  // namespace storage
