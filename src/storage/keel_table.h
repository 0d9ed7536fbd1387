// TKeelTable: the component through which the application reads and writes
// one table of a database:
//
//   TKeelTable table;
//   table.SetDatabaseName(fileName); table.SetTableName("Items"); table.Open();
//   table.EmptyTable();
//   table.Append(); table.FieldByName("Name").SetAsString("x"); table.Post();
//   for (table.First(); !table.Eof(); table.Next()) ... table.FieldByName("Name").AsString();
//   table.Close();
//
// It shares the database's TKeelTableIO with every other component on the
// same table and shows its own copy of one of its lists: the current index
// (IndexName; an unknown or empty name takes the first primary index, else
// the natural order). Bookmarks are record numbers. Writes go through the
// table layer, whose notifications keep the component's list and cursor in
// step (under a filter or range a written record takes its place among the
// records shown, whether or not it passes them); when another handle changed
// the table meanwhile, the list is reloaded after the write, a filter or
// range keeping to the records it showed, and the cursor stays on its record.
#pragma once

#include "storage/keel_table_io.h"
#include "storage/keel_table_search.h"

#include <cstdint>
#include <string>

namespace storage {

class TKeelTable : public TKeelTableSearch, private TKeelTableIONotify {
public:
    TKeelTable() = default;
    ~TKeelTable() override;

    const std::string &TableName() const { return tableName_; }
    void SetTableName(const std::string &name);
    // Also clears TableName and IndexName.
    void SetDatabaseName(const std::string &name) override;
    const std::string &IndexName() const { return indexName_; }
    void SetIndexName(const std::string &name);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    // -1 while the natural order is shown.
    std::int32_t IndexNumber() const { return indexNumber_; }
    // The table layer while open, else null.
    TKeelTableIO *TableIO() const { return tableIO_; }
    const TRecordList &RecordList() const { return recordList_; }

    // Empties the table (on an open table also the component's list and buffers).
    void EmptyTable();

    bool BookmarkValid(TBookmark bookmark) override;

protected:
    void InternalOpen() override;
    void InternalClose() override;
    bool IsCursorOpen() const override { return tableIO_ != nullptr; }
    void InternalFirst() override { cursor_ = -1; }
    void InternalLast() override { cursor_ = static_cast<std::int32_t>(recordList_.size()); }
    TGetResult GetRecord(TGetMode mode, bool doCheck) override;
    void InternalInitRecord() override;
    void InternalPost() override;
    void InternalDelete() override;
    void InternalRefresh() override;
    // TKeelTableSearch
    TRecordList &SearchList() override { return recordList_; }
    TKeelTableIO *SearchTableIO() const override { return tableIO_; }
    std::int32_t SearchIndexNumber() const override { return indexNumber_; }
    void ReloadSearchList() override;
    void InternalGotoBookmark(TBookmark bookmark) override;
    void InternalSetToRecord() override;
    TBookmark GetBookmarkData() override;
    std::int32_t GetRecordCount() override { return static_cast<std::int32_t>(recordList_.size()); }
    std::int32_t GetRecNo() override;
    void SetRecNoInternal(std::int32_t value) override;
    bool GetCanModify() override;
    void ReadRecordBuffer(TKeelRecordBuffer &buffer, std::int32_t position) override;

private:
    void RecordAppended(std::int32_t indexNumber, std::int32_t insertPosition, const TRecordListItem &item) override;
    void RecordMoved(std::int32_t indexNumber, std::int32_t oldPosition, std::int32_t newPosition) override;
    // Chooses the current index from IndexName and copies its list.
    void LoadCurrentIndex();
    // True while a filter or range shows only part of the current index.
    bool ShowsPartOfIndex();
    // Reloads the list when another handle changed the table, keeping the
    // cursor on RecordNumber; a filter or range keeps the records it showed.
    void FollowTableChanges(std::int32_t recordNumber);
    std::int32_t PositionOf(std::int32_t recordNumber) const;

    std::string tableName_;
    std::string indexName_;
    bool readOnly_ = false;
    TKeelTableIO *tableIO_ = nullptr;
    // The table last opened, for EmptyTable on a closed component.
    std::string lastDatabaseName_;
    std::string lastTableName_;
    TRecordList recordList_;
    std::int32_t indexNumber_ = -1;
    std::int32_t listStamp_ = 0;
    std::int32_t writtenRecord_ = -1;
    // The active buffer holds the values Post has just stored for
    // writtenRecord_ (until the next read of a record buffer).
    bool postedValuesHeld_ = false;
};

}  // namespace storage
