/*
 * Keeps each record as one flat byte block plus a list of blob streams, and directs field access
 * to the buffer that fits the data set's state. AllocateBuffers has to run first, because it
 * computes the offsets, sizes and blob indexes that later calls look up by field number minus one.
 * Field reads, field writes and blob access then go through GetActiveRecordBuffer, so in the
 * set-key state the same calls reach a key buffer.
 */
#include "storage/kde_data_set.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/keel_blob_stream.h"
#include "storage/keel_field_types.h"
#include "storage/session.h"
#include "storage/session_list.h"

#include <cstring>

namespace storage {

TKeelRecordBuffer *TKDEDataSet::GetActiveRecordBuffer()
{
    switch (State()) {
    case dsBrowse:
        // Without a current record browsing gives null, which makes GetFieldData return false; the
        // states below skip that test.
        return HasRecord() ? activeBuffer_.get() : nullptr;
    case dsEdit:
    case dsInsert:
    case dsNewValue:
    case dsCalcFields:
    case dsFilter:
        return activeBuffer_.get();
    case dsSetKey:
        return keyBuffer_;
    default:
        return nullptr;
    }
}

void TKDEDataSet::AllocateBuffers()
{
    slotOffsets_.clear();
    slotSizes_.clear();
    blobSlots_.clear();
    blobCount_ = 0;
    recordDataSize_ = 0;
    // Example: fields of width 4, a blob and width 2 get offsets 0, 4 and 8, sizes 4, 0 and 2, and
    // blob slots -1, 0 and -1; recordDataSize_ ends at 10. A blob takes four bytes in Data
    // although its content lives in Blobs.
    for (const TFieldDef &def : fieldDefs_) {
        slotOffsets_.push_back(recordDataSize_);
        if (IsBlobFieldType(def.DataType)) {
            blobSlots_.push_back(blobCount_++);
            slotSizes_.push_back(0);
            recordDataSize_ += 4;
        } else {
            blobSlots_.push_back(-1);
            slotSizes_.push_back(GetFieldDataWidth(def.DataType, def.Size));
            recordDataSize_ += slotSizes_.back();
        }
    }
    // The field objects stay as they are while the data set is open.
    fieldActive_.assign(fieldDefs_.size(), false);
    for (std::int32_t f = 0; f < FieldCount(); ++f) {
        // Field numbers start at 1; a field object numbered outside the definitions marks nothing.
        const std::int32_t fieldNo = Fields(f).FieldNo();
        if (fieldNo >= 1 && static_cast<std::size_t>(fieldNo) <= fieldActive_.size())
            fieldActive_[static_cast<std::size_t>(fieldNo - 1)] = true;
    }
    activeBuffer_ = AllocRecordBuffer();
    keyBuffers_[0] = AllocRecordBuffer();
    keyBuffers_[1] = AllocRecordBuffer();
    // This pointer does not own its buffer, so FreeBuffers has to null it together with the
    // buffers.
    keyBuffer_ = keyBuffers_[0].get();
}

void TKDEDataSet::FreeBuffers()
{
    activeBuffer_.reset();
    keyBuffers_[0].reset();
    keyBuffers_[1].reset();
    keyBuffer_ = nullptr;
}

std::unique_ptr<TKeelRecordBuffer> TKDEDataSet::AllocRecordBuffer() const
{
    auto buffer = std::make_unique<TKeelRecordBuffer>();
    buffer->Data.assign(static_cast<std::size_t>(recordDataSize_), 0);
    for (std::int32_t i = 0; i < blobCount_; ++i)
        buffer->Blobs.push_back(std::make_unique<TOptimBlobStream>());
    return buffer;
}

// Clears in place: the data vector keeps its size and the stream objects stay, so pointers handed
// out by BuildFieldBuffers remain usable.
void TKDEDataSet::ClearRecordBuffer(TKeelRecordBuffer &buffer) const
{
    std::fill(buffer.Data.begin(), buffer.Data.end(), 0);
    for (auto &blob : buffer.Blobs)
        blob->ClearValue();
    buffer.Bookmark = -1;
    buffer.BookmarkFlag = bfCurrent;
}

// The items point into the given buffer, so they must not be used after it is freed. A blob item
// refers to the stream object with size 0, any other item to the slot bytes with the slot's width.
void TKDEDataSet::BuildFieldBuffers(TKeelRecordBuffer &buffer, TFieldBuffers &buffers) const
{
    buffers.Clear();
    buffers.Reserve(static_cast<std::int32_t>(fieldDefs_.size()));
    for (std::size_t i = 0; i < fieldDefs_.size(); ++i) {
        const TFieldDef &def = fieldDefs_[i];
        TFieldBufferItem &item =
            blobSlots_[i] >= 0
                ? buffers.Add(buffer.Blobs[static_cast<std::size_t>(blobSlots_[i])].get(), def.DataType, 0)
                : buffers.Add(buffer.Data.data() + slotOffsets_[i], def.DataType, slotSizes_[i]);
        item.Active = fieldActive_[i];
    }
}

// A null buffer only asks whether the field has a value. Otherwise the caller must provide room
// for the full slot width, as that many bytes are copied whatever the value's length.
bool TKDEDataSet::GetFieldData(const TField &field, void *buffer)
{
    TKeelRecordBuffer *record = GetActiveRecordBuffer();
    if (!record || field.FieldNo() < 1)
        return false;
    if (BlobSlot(field.FieldNo()) >= 0) {
        if (buffer)
            throw EDatabaseError("General error");
        return true;
    }
    if (buffer)
        std::memcpy(buffer, record->Data.data() + SlotOffset(field.FieldNo()),
                    static_cast<std::size_t>(slotSizes_[static_cast<std::size_t>(field.FieldNo() - 1)]));
    return true;
}

void TKDEDataSet::SetFieldData(TField &field, const void *buffer)
{
    if (State() != dsEdit && State() != dsInsert && State() != dsSetKey && State() != dsCalcFields &&
        State() != dsFilter && State() != dsNewValue)
        throw EDatabaseError("Dataset not in edit or insert mode");
    TKeelRecordBuffer *record = GetActiveRecordBuffer();
    // A null buffer leaves the slot as it was and raises no change event.
    if (!record || field.FieldNo() < 1 || !buffer)
        return;
    if (BlobSlot(field.FieldNo()) >= 0)
        throw EDatabaseError("General error");
    std::memcpy(record->Data.data() + SlotOffset(field.FieldNo()), buffer,
                static_cast<std::size_t>(slotSizes_[static_cast<std::size_t>(field.FieldNo() - 1)]));
    // Raised after the copy, so that whoever handles the event reads the new value.
    DataEventFieldChange(field);
}

TOptimBlobStream *TKDEDataSet::ActiveBlobHolder(const TField &field)
{
    TKeelRecordBuffer *record = GetActiveRecordBuffer();
    if (!record || field.FieldNo() < 1 || BlobSlot(field.FieldNo()) < 0)
        return nullptr;
    return record->Blobs[static_cast<std::size_t>(BlobSlot(field.FieldNo()))].get();
}

std::unique_ptr<TStream> TKDEDataSet::CreateBlobStream(TField &field, TBlobStreamMode mode)
{
    return std::make_unique<TKeelBlobStream>(field, mode);
}

void TKDEDataSet::SetPassword(const std::string &password)
{
    // Only a database the session already knows receives the password.
    if (TKeelDatabase *database = Sessions().GetSession(SessionName())->FindDatabase(DatabaseName()))
        database->SetPassword(password);
}

}  // namespace storage
