// TDataSet: the base of our data-set layer. It holds the field objects and
// field definitions, the state (inactive, browse, edit, insert, ...) and the
// cursor flags, and drives a subclass's record access through the internal
// operations below, the way the platform's data-access framework does:
//
//   Open -> OpenCursor -> InternalOpen (field defs, default fields) -> DoAfterOpen
//   First/Next/Prior/Last -> InternalFirst/InternalLast + GetRecord into the
//   active buffer; Append/Edit -> InternalInitRecord / state change;
//   Post -> InternalPost then Resync; Delete -> InternalDelete then Resync.
//
// There is one active record buffer (no buffer ring): scrolling re-reads the
// record at the cursor, Cancel re-reads it. Events are std::function members
// that fire when set. A failed Post leaves the data set in its edit state.
// Not thread-safe.
#pragma once

#include "storage/algo/stream.h"
#include "storage/data_set_types.h"
#include "storage/field.h"

#include <functional>
#include <memory>
#include <string>
#include <array>
#include <string_view>
#include <vector>

namespace storage {

class TDataSet {
public:
    using TDataSetNotifyEvent = std::function<void(TDataSet &)>;
    using TFieldNotifyEvent = std::function<void(TField &)>;

    TDataSet() = default;
    virtual ~TDataSet();
    TDataSet(const TDataSet &) = delete;
    TDataSet &operator=(const TDataSet &) = delete;

    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool value);
    TDataSetState State() const { return state_; }

    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() { return !hasRecord_ && state_ != dsInsert; }

    void Append();
    void Insert() { Append(); }
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit or insert; nothing in browse state.
    void CheckBrowseMode();
    void Refresh();

    std::int32_t RecordCount();
    std::int32_t RecNo();
    void SetRecNo(std::int32_t value);
    TBookmark GetBookmark();
    void GotoBookmark(TBookmark bookmark);
    virtual bool BookmarkValid(TBookmark bookmark) = 0;
    bool CanModify() { return GetCanModify(); }

    std::int32_t FieldCount() const { return static_cast<std::int32_t>(fields_.size()); }
    TField &Fields(std::int32_t index) const { return *fields_.at(static_cast<std::size_t>(index)); }
    // The first field object of that name (without regard to case), or null.
    TField *FindField(std::string_view name) const;
    // "Field '<name>' not found" when missing.
    TField &FieldByName(std::string_view name) const;
    // Adds a field object before opening; without any, opening creates one per field definition.
    TField &AddField(const std::string &name, TFieldType dataType, std::int32_t size);
    const TFieldDefList &FieldDefs() const { return fieldDefs_; }

    // Field value access for the field objects: false when there is no value.
    virtual bool GetFieldData(const TField &field, void *buffer) = 0;
    virtual void SetFieldData(TField &field, const void *buffer) = 0;
    virtual std::unique_ptr<TStream> CreateBlobStream(TField &field, TBlobStreamMode mode) = 0;
    // Raised by field writes outside the calculation and filter states.
    void DataEventFieldChange(TField &field);

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeScroll, AfterScroll, BeforeInsert,
        AfterInsert, BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete,
        AfterDelete, OnNewRecord, BeforeRefresh, AfterRefresh, OnStateChange, OnDataSetChange;
    TFieldNotifyEvent OnFieldChange;

protected:
    virtual void OpenCursor();
    virtual void CloseCursor();
    virtual void InternalOpen() = 0;
    virtual void InternalClose() = 0;
    virtual bool IsCursorOpen() const = 0;
    virtual void InternalFirst() = 0;
    virtual void InternalLast() = 0;
    // Fetches into the active buffer.
    virtual TGetResult GetRecord(TGetMode mode, bool doCheck) = 0;
    virtual void InternalInitRecord() = 0;
    virtual void InternalPost() = 0;
    virtual void InternalDelete() = 0;
    virtual void InternalRefresh() = 0;
    virtual void InternalGotoBookmark(TBookmark bookmark) = 0;
    // Positions the cursor on the record of the active buffer.
    virtual void InternalSetToRecord() = 0;
    virtual TBookmark GetBookmarkData() = 0;
    virtual std::int32_t GetRecordCount() = 0;
    virtual std::int32_t GetRecNo() = 0;
    virtual void SetRecNoInternal(std::int32_t value) = 0;
    virtual bool GetCanModify() = 0;
    virtual void DoAfterOpen();
    // Builds field objects for every field definition when none were added.
    void CreateDefaultFields();
    void DestroyDefaultFields();
    void SetState(TDataSetState value);
    // Re-reads the record at the cursor after a write or a repositioning.
    void Resync();
    void CheckActive() const;
    void CheckEditing() const;
    void Fire(const TDataSetNotifyEvent &event)
    {
        if (event)
            event(*this);
    }
    // True while the active buffer holds a fetched record.
    bool HasRecord() const { return hasRecord_; }
    void DataSetChanged() { Fire(OnDataSetChange); }

    TFieldDefList fieldDefs_;
    bool defaultFields_ = false;

private:
    void FetchFirst();
    // Forgets the lookups of FindField after the field objects changed.
    void ForgetFoundFields();

    TDataSetState state_ = dsInactive;
    std::vector<std::unique_ptr<TField>> fields_;
    // FindField's recent answers, by the address and length of the name it
    // was asked for: callers name their fields with the same texts again and
    // again. An answer counts only while its field still has that name. The
    // slots are many times the fields of the widest project table, so the
    // names of one row's reads and writes seldom share a slot.
    static constexpr int kFoundFieldBits = 9;
    struct TFoundField {
        const char *Name = nullptr;
        std::size_t Size = 0;
        std::size_t Position = 0;
    };
    mutable std::array<TFoundField, std::size_t{1} << kFoundFieldBits> foundFields_{};
    bool eof_ = true;
    bool bof_ = true;
    bool hasRecord_ = false;
};

}  // namespace storage
