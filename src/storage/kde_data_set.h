// TKDEDataSet: the record-buffer machinery under the table component. A
// record buffer holds one slot per table field in the buffer's native form
// (strings zero-terminated, Date and Time as 32-bit day number and
// milliseconds, DateTime as the 8-byte millisecond count, Boolean 16 bits)
// and a TOptimBlobStream per blob field, then the bookmark (record number)
// and its flag. The active buffer serves browse, edit and insert; two key
// buffers serve searches and ranges. Field writes are refused outside the
// edit, insert and set-key states; data fields always hold a value, and
// clearing one changes nothing; blob data is reached only through
// CreateBlobStream ("General error" otherwise).
#pragma once

#include "storage/field_buffers.h"
#include "storage/kdb_data_set.h"
#include "storage/optim_blob_stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace storage {

class TKeelDBFileIO;

struct TKeelRecordBuffer {
    std::vector<std::uint8_t> Data;
    std::vector<std::unique_ptr<TOptimBlobStream>> Blobs;
    TBookmark Bookmark = -1;
    TBookmarkFlag BookmarkFlag = bfCurrent;
};

class TKDEDataSet : public TKDBDataSet {
public:
    bool GetFieldData(const TField &field, void *buffer) override;
    void SetFieldData(TField &field, const void *buffer) override;
    std::unique_ptr<TStream> CreateBlobStream(TField &field, TBlobStreamMode mode) override;

    // The buffer field reads and writes use in the current state, or null.
    virtual TKeelRecordBuffer *GetActiveRecordBuffer();
    // The blob holder of a field in the active buffer, or null.
    TOptimBlobStream *ActiveBlobHolder(const TField &field);
    // Hands a password to the named database of the data set without opening anything.
    void SetPassword(const std::string &password);

protected:
    // Lays out the slots over the field definitions and allocates the buffers.
    void AllocateBuffers();
    void FreeBuffers();
    std::unique_ptr<TKeelRecordBuffer> AllocRecordBuffer() const;
    void ClearRecordBuffer(TKeelRecordBuffer &buffer) const;
    // Field buffers over a record buffer's slots, one per table field; a
    // field without a field object is inactive.
    void BuildFieldBuffers(TKeelRecordBuffer &buffer, TFieldBuffers &buffers) const;
    virtual void ReadRecordBuffer(TKeelRecordBuffer &buffer, std::int32_t position) = 0;

    std::int32_t cursor_ = -1;
    std::int32_t recordDataSize_ = 0;
    std::unique_ptr<TKeelRecordBuffer> activeBuffer_;
    std::unique_ptr<TKeelRecordBuffer> keyBuffers_[2];
    TKeelRecordBuffer *keyBuffer_ = nullptr;

private:
    std::int32_t SlotOffset(std::int32_t fieldNo) const
    {
        return slotOffsets_.at(static_cast<std::size_t>(fieldNo - 1));
    }
    std::int32_t BlobSlot(std::int32_t fieldNo) const { return blobSlots_.at(static_cast<std::size_t>(fieldNo - 1)); }

    std::vector<std::int32_t> slotOffsets_;
    std::vector<std::int32_t> slotSizes_;
    std::vector<std::int32_t> blobSlots_;  // -1 for fields that are no blob
    // Per table field: a field object stands for it.
    std::vector<bool> fieldActive_;
    std::int32_t blobCount_ = 0;
};

}  // namespace storage
