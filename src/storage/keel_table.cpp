/*
 * Presents one database table as a data set: a list of record numbers in the order of the chosen
 * index, a cursor into that list and an active record buffer. InternalOpen loads the list,
 * GetRecord moves the cursor and fills the buffer, and InternalPost hands the buffer to the table
 * layer, which reports back through RecordAppended and RecordMoved. Where the change stamp differs
 * from listStamp_, FollowTableChanges rebuilds the list instead. Under a filter or range the list
 * is only part of the index, so positions in the whole index don't apply to it.
 */
#include "storage/keel_table.h"

#include "storage/algo/database_error.h"
#include "storage/database.h"
#include "storage/field.h"
#include "storage/keel_field_types.h"
#include "storage/session.h"
#include "storage/session_list.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>

namespace storage {

namespace {

// Today's day number and the milliseconds of the current local time of day.
void LocalNow(std::int32_t &dayNumber, std::int32_t &msecs)
{
    // Day and time come from one reading of the clock, so they can't fall on different sides of
    // midnight.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto days = std::chrono::sys_days(std::chrono::year(local.tm_year + 1900) /
                                            std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)) /
                                            std::chrono::day(static_cast<unsigned>(local.tm_mday)));
    const auto epochDay = static_cast<std::int32_t>(days.time_since_epoch().count());
    dayNumber = epochDay + 719163;  // 1970-01-01 is day 719163 counted from 0001-01-01 as day 1
    // The part below a second is taken from the clock, since std::tm has none. 13:05:07.250 gives
    // 47107 seconds and so 47107250.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    msecs = ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + static_cast<std::int32_t>(millis);
}

}  // namespace

TKeelTable::~TKeelTable()
{
    try {
        Close();
    } catch (...) {
        // Closing a table only releases memory and the database's use count.
    }
}

void TKeelTable::SetTableName(const std::string &name)
{
    // Setting the present name again is accepted on an open table, because this test comes before
    // CheckInactive.
    if (name == tableName_)
        return;
    CheckInactive();
    tableName_ = name;
}

void TKeelTable::SetDatabaseName(const std::string &name)
{
    TKDBDataSet::SetDatabaseName(name);
    // Table and index names belong to the former database. They are cleared after the base call,
    // so they stay if that call throws.
    tableName_.clear();
    indexName_.clear();
}

void TKeelTable::SetIndexName(const std::string &name)
{
    // On a closed table the name is only kept; InternalOpen applies it through LoadCurrentIndex.
    indexName_ = name;
    if (!IsCursorOpen())
        return;
    CheckBrowseMode();
    LoadCurrentIndex();
    // LoadCurrentIndex brings the whole index, so range and filter have to be applied again. First
    // follows because the old cursor counted positions in another order.
    ReapplyRangeAndFilter();
    First();
}

void TKeelTable::SetReadOnly(bool value)
{
    if (value == readOnly_)
        return;
    CheckInactive();
    readOnly_ = value;
}

void TKeelTable::InternalOpen()
{
    TKeelTableIO *table = Database() ? Database()->FindTableIO(tableName_) : nullptr;
    if (!table)
        throw EDatabaseError("Table '" + tableName_ + "' not found");
    // One hold of the file: the current index's list, read on first use,
    // needs no second look at the header.
    TKeelDBFileLock hold(table->FileIO());
    table->Open();
    tableIO_ = table;
    try {
        fieldDefs_.clear();
        const TKeelFieldDefs &defs = table->FieldDefs();
        for (std::int32_t f = 0; f < defs.Count(); ++f) {
            const TKeelFieldDef &def = defs.Items(f);
            // Only string types pass on their size; the others get 0.
            fieldDefs_.push_back({def.Name, static_cast<TFieldType>(def.FieldType),
                                  IsStringFieldType(def.FieldType) ? def.DataSize : 0, false});
        }
        CreateDefaultFields();
        AllocateBuffers();
        LoadCurrentIndex();
    } catch (...) {
        // The table was opened above, so a failure from here on must close it again. With tableIO_
        // null, a later InternalClose won't close it a second time.
        tableIO_ = nullptr;
        table->Close();
        throw;
    }
    // The cursor stands before the first record, so the first gmNext moves it to 0.
    cursor_ = -1;
    // Both names outlive the closing, for EmptyTable on a closed table.
    lastDatabaseName_ = DatabaseName();
    lastTableName_ = tableName_;
}

void TKeelTable::InternalClose()
{
    if (tableIO_)
        tableIO_->Close();
    tableIO_ = nullptr;
    recordList_.clear();
    FreeBuffers();
    DestroyDefaultFields();
    cursor_ = -1;
}

void TKeelTable::LoadCurrentIndex()
{
    const TKeelIndexDefs &defs = tableIO_->IndexDefs();
    // A name that matches no index falls back to the primary index without an error, and -1
    // remains if there is none. The table layer's lists count from one higher: index 2 is List(3),
    // and -1 asks for List(0).
    std::int32_t index = indexName_.empty() ? -1 : defs.IndexOf(indexName_);
    for (std::int32_t k = 0; index < 0 && k < defs.Count(); ++k)
        if (defs.Items(k).Options & tiPrimary)
            index = k;
    indexNumber_ = index;
    recordList_ = tableIO_->List(indexNumber_ + 1);
    // Taken together with the list; a different stamp later means the list may no longer match the
    // table.
    listStamp_ = tableIO_->ChangeStamp();
}

std::int32_t TKeelTable::PositionOf(std::int32_t recordNumber) const
{
    return TKeelTableIO::PositionInList(recordList_, recordNumber);
}

bool TKeelTable::ShowsPartOfIndex()
{
    return Filtered() || RangeActive();
}

void TKeelTable::FollowTableChanges(std::int32_t recordNumber)
{
    // With the stamp unchanged, the list has been kept up by RecordAppended, RecordMoved or
    // InternalDelete, and the cursor stands as they left it.
    if (tableIO_->ChangeStamp() == listStamp_)
        return;
    const TRecordList &reloaded = tableIO_->List(indexNumber_ + 1);
    if (!ShowsPartOfIndex()) {
        recordList_ = reloaded;
    } else {
        // A filter or range keeps the records it let through, known by
        // record number and data position, and the record just written.
        constexpr std::int32_t kNotShown = -1;
        constexpr std::int32_t kWritten = -2;
        // Indexed by record number, so each reloaded item is checked without a search. If record 4
        // was shown with data position 900, it is kept only if it still has 900.
        std::vector<std::int32_t> shownAt(static_cast<std::size_t>(std::max(tableIO_->RecordCount(), 0)), kNotShown);
        auto slot = [&shownAt](std::int32_t number) -> std::int32_t * {
            return number >= 0 && static_cast<std::size_t>(number) < shownAt.size()
                       ? &shownAt[static_cast<std::size_t>(number)]
                       : nullptr;
        };
        for (const TRecordListItem &item : recordList_)
            if (std::int32_t *shown = slot(item.RecordNumber))
                *shown = item.DataPosition;
        // Marked after the old list is entered, so that it overrides the record's old data
        // position, which the write may have changed. The record is kept without asking the filter
        // or range again.
        if (std::int32_t *written = slot(recordNumber))
            *written = kWritten;
        TRecordList kept;
        for (const TRecordListItem &item : reloaded) {
            const std::int32_t *shown = slot(item.RecordNumber);
            if (shown && (*shown == kWritten || (*shown != kNotShown && *shown == item.DataPosition)))
                kept.push_back(item);
        }
        recordList_ = std::move(kept);
    }
    listStamp_ = tableIO_->ChangeStamp();
    cursor_ = PositionOf(recordNumber);
}

TGetResult TKeelTable::GetRecord(TGetMode mode, bool doCheck)
{
    const auto count = static_cast<std::int32_t>(recordList_.size());
    TGetResult result = grOK;
    // An empty list gives grEOF in every mode, so the exception below is raised only when the list
    // has records but the cursor is outside them.
    if (count == 0) {
        result = grEOF;
    } else {
        switch (mode) {
        case gmCurrent:
            result = cursor_ >= 0 && cursor_ < count ? grOK : grError;
            break;
        case gmNext:
            // At the last record the cursor stays: with 3 records and cursor 2, the result is
            // grEOF and the cursor is still 2. The first record is treated likewise in gmPrior.
            if (cursor_ < count - 1)
                ++cursor_;
            else
                result = grEOF;
            break;
        case gmPrior:
            if (cursor_ > 0)
                --cursor_;
            else
                result = grBOF;
            break;
        }
    }
    if (result == grOK)
        ReadRecordBuffer(*activeBuffer_, cursor_);
    else if (result == grError && doCheck)
        throw EDatabaseError("No records");
    // Details follow a newly read record or are told that there is none; running into either end
    // leaves the current record, and so the details, as they were.
    if (result == grOK || count == 0)
        NotifyDetails(result == grOK);
    return result;
}

void TKeelTable::ReadRecordBuffer(TKeelRecordBuffer &buffer, std::int32_t position)
{
    // The fetch is skipped only for the active buffer and the record just posted; another buffer
    // or record does not hold those values.
    const bool justWritten = postedValuesHeld_ && &buffer == activeBuffer_.get() &&
                             recordList_[static_cast<std::size_t>(position)].RecordNumber == writtenRecord_;
    // Cleared whatever the outcome, so a post spares at most the one read that follows it.
    postedValuesHeld_ = false;
    if (!justWritten) {
        TFieldBuffers buffers;
        BuildFieldBuffers(buffer, buffers);
        tableIO_->ReadRecordData(buffers, recordList_, position);
    }
    // The bookmark is the record number, not the list position, so it still finds the record after
    // the order changes.
    buffer.Bookmark = recordList_[static_cast<std::size_t>(position)].RecordNumber;
    buffer.BookmarkFlag = bfCurrent;
}

void TKeelTable::InternalInitRecord()
{
    ClearRecordBuffer(*activeBuffer_);
    std::int32_t today = 0;
    std::int32_t now = 0;
    // The clock is read only for a table with a Date or Time field.
    if (std::any_of(fieldDefs_.begin(), fieldDefs_.end(),
                    [](const TFieldDef &def) { return def.DataType == ftDate || def.DataType == ftTime; }))
        LocalNow(today, now);
    // The starting value of a DateTime field in milliseconds: kDateDelta days of 86400000 each.
    const double zero = static_cast<double>(kDateDelta) * 86400000.0;
    TFieldBuffers buffers;
    BuildFieldBuffers(*activeBuffer_, buffers);
    for (std::int32_t f = 0; f < buffers.Count(); ++f) {
        void *slot = buffers.Items(f).Buffer;
        // Buffers and fieldDefs_ must list the fields in the same order, as f indexes both.
        switch (fieldDefs_[static_cast<std::size_t>(f)].DataType) {
        case ftDateTime:
            std::memcpy(slot, &zero, sizeof zero);
            break;
        case ftDate:
            std::memcpy(slot, &today, sizeof today);
            break;
        case ftTime:
            std::memcpy(slot, &now, sizeof now);
            break;
        default:
            break;
        }
    }
}

void TKeelTable::InternalPost()
{
    TFieldBuffers buffers;
    BuildFieldBuffers(*activeBuffer_, buffers);
    // Cleared first, so that an insert can't leave the number of an earlier post in place;
    // RecordAppended sets it for the new record.
    writtenRecord_ = -1;
    if (State() == dsEdit) {
        const TBookmark recordNumber = activeBuffer_->Bookmark;
        // The table layer writes by position in its natural order, which the cursor does not give
        // when an index is in use.
        const std::int32_t natural = tableIO_->NaturalPositionOf(recordNumber);
        if (natural < 0)
            throw EDatabaseError("Record not found");
        // Set before the update, because RecordMoved uses it to find the record in the list.
        writtenRecord_ = recordNumber;
        tableIO_->UpdateRecordData(buffers, natural, this);
    } else {
        tableIO_->AppendRecordData(buffers, this);
    }
    FollowTableChanges(writtenRecord_);
    // The buffer holds what was stored (texts cut, the counter filled in, a
    // blob's holder the value it wrote), so the read after the post need not
    // fetch it again.
    postedValuesHeld_ = true;
}

void TKeelTable::RecordAppended(std::int32_t indexNumber, std::int32_t insertPosition, const TRecordListItem &item)
{
    // Noted ahead of the return below: InternalPost needs the number for FollowTableChanges even
    // when the list is not touched here.
    writtenRecord_ = item.RecordNumber;
    // A list the table layer has reloaded meanwhile is rebuilt after the write.
    if (indexNumber != indexNumber_ || tableIO_->ChangeStamp() != listStamp_)
        return;
    const auto count = static_cast<std::int32_t>(recordList_.size());
    // Without an index the new record goes last.
    std::int32_t position = count;
    if (indexNumber >= 0 && ShowsPartOfIndex()) {
        // The table layer's position is one in the whole index.
        TFieldBuffers buffers;
        BuildFieldBuffers(*activeBuffer_, buffers);
        position = tableIO_->GetInsertPosition(buffers, recordList_, indexNumber);
    } else if (indexNumber >= 0) {
        position = std::clamp(insertPosition, 0, count);
    }
    recordList_.insert(recordList_.begin() + position, item);
    cursor_ = position;
}

void TKeelTable::RecordMoved(std::int32_t indexNumber, std::int32_t oldPosition, std::int32_t newPosition)
{
    if (indexNumber != indexNumber_ || tableIO_->ChangeStamp() != listStamp_)
        return;
    const auto count = static_cast<std::int32_t>(recordList_.size());
    if (ShowsPartOfIndex()) {
        // The table layer's positions are ones in the whole index: the
        // record leaves the list and goes back by its new key.
        const bool atCursor = cursor_ >= 0 && cursor_ < count &&
                              recordList_[static_cast<std::size_t>(cursor_)].RecordNumber == writtenRecord_;
        // The cursor usually saves the search; the list is searched only when it stands elsewhere.
        const std::int32_t from = atCursor ? cursor_ : PositionOf(writtenRecord_);
        if (from < 0)
            return;
        const TRecordListItem item = recordList_[static_cast<std::size_t>(from)];
        // Taken out before the new place is sought, so the position found counts the list without
        // the record and can be used for the insert as it is.
        recordList_.erase(recordList_.begin() + from);
        TFieldBuffers buffers;
        BuildFieldBuffers(*activeBuffer_, buffers);
        const std::int32_t to = tableIO_->GetInsertPosition(buffers, recordList_, indexNumber);
        recordList_.insert(recordList_.begin() + to, item);
        cursor_ = to;
        return;
    }
    if (oldPosition < 0 || oldPosition >= count)
        return;
    // The new position still counts the record at its old place, so a move towards the end loses
    // one: from 2 to 6 lands at 5, while from 6 to 2 lands at 2.
    const std::int32_t target = std::clamp(newPosition > oldPosition ? newPosition - 1 : newPosition, 0, count - 1);
    recordList_.Move(static_cast<std::size_t>(oldPosition), static_cast<std::size_t>(target));
    cursor_ = target;
}

void TKeelTable::InternalDelete()
{
    const auto count = static_cast<std::int32_t>(recordList_.size());
    if (cursor_ < 0 || cursor_ >= count)
        throw EDatabaseError("No records");
    const std::int32_t recordNumber = recordList_[static_cast<std::size_t>(cursor_)].RecordNumber;
    const std::int32_t natural = tableIO_->NaturalPositionOf(recordNumber);
    // A record the table no longer has is only dropped from the list.
    if (natural >= 0)
        tableIO_->DeleteRecordData(natural);
    recordList_.erase(recordList_.begin() + cursor_);
    // The cursor now stands on the record that followed. After deleting the last of 3 records it
    // goes from 2 to 1; after deleting the only one it becomes -1.
    if (cursor_ >= static_cast<std::int32_t>(recordList_.size()))
        cursor_ = static_cast<std::int32_t>(recordList_.size()) - 1;
    // Kept by number, as a reload in FollowTableChanges may shift positions.
    const std::int32_t stay =
        cursor_ >= 0 ? recordList_[static_cast<std::size_t>(cursor_)].RecordNumber : -1;
    FollowTableChanges(stay);
}

void TKeelTable::InternalRefresh()
{
    // The buffer's record is looked up again in the reloaded list; -1 stands for no record.
    const TBookmark current = HasRecord() ? activeBuffer_->Bookmark : -1;
    recordList_ = tableIO_->List(indexNumber_ + 1);
    listStamp_ = tableIO_->ChangeStamp();
    cursor_ = PositionOf(current);
    ReapplyRangeAndFilter();
}

void TKeelTable::ReloadSearchList()
{
    // The list is the whole index again and the cursor is left alone, so the caller has to set the
    // position and apply any range or filter.
    recordList_ = tableIO_->List(indexNumber_ + 1);
    listStamp_ = tableIO_->ChangeStamp();
}

void TKeelTable::InternalGotoBookmark(TBookmark bookmark)
{
    const std::int32_t position = PositionOf(bookmark);
    // A record hidden by a filter or range fails here too, though the table still has it.
    if (position < 0)
        throw EDatabaseError("Bookmark not found");
    cursor_ = position;
}

void TKeelTable::InternalSetToRecord()
{
    const auto count = static_cast<std::int32_t>(recordList_.size());
    // The search is spared when the cursor is already on the buffer's record. If the record isn't
    // in the list, the cursor stays where it is.
    if (cursor_ >= 0 && cursor_ < count &&
        recordList_[static_cast<std::size_t>(cursor_)].RecordNumber == activeBuffer_->Bookmark)
        return;
    const std::int32_t position = PositionOf(activeBuffer_->Bookmark);
    if (position >= 0)
        cursor_ = position;
}

TBookmark TKeelTable::GetBookmarkData()
{
    return activeBuffer_->Bookmark;
}

bool TKeelTable::BookmarkValid(TBookmark bookmark)
{
    return tableIO_ && PositionOf(bookmark) >= 0;
}

std::int32_t TKeelTable::GetRecNo()
{
    // Before the first record the number is already 1 if there are records; an empty list gives 0.
    if (cursor_ == -1 && !recordList_.empty())
        return 1;
    return cursor_ + 1;
}

void TKeelTable::SetRecNoInternal(std::int32_t value)
{
    // Record numbers count from 1. The value is not checked here; one outside the list makes
    // GetRecord return grError for gmCurrent.
    cursor_ = value - 1;
}

bool TKeelTable::GetCanModify()
{
    return tableIO_ && !readOnly_ && !tableIO_->FileIO().ReadOnly();
}

void TKeelTable::EmptyTable()
{
    if (IsCursorOpen()) {
        CheckBrowseMode();
        tableIO_->EmptyTableData();
        recordList_.clear();
        // The emptied list counts as current, so the next FollowTableChanges does not reload it
        // for this change.
        listStamp_ = tableIO_->ChangeStamp();
        cursor_ = -1;
        ClearRecordBuffer(*activeBuffer_);
        Resync();
        DataSetChanged();
        return;
    }
    // A closed table is emptied by the names it was last opened with; if it was never opened,
    // nothing happens.
    if (lastTableName_.empty())
        return;
    TKeelSession *session = Sessions().GetSession(SessionName());
    TKeelDatabase *database = session->OpenDatabase(lastDatabaseName_, true, this);
    try {
        TKeelTableIO *table = database->FindTableIO(lastTableName_);
        if (!table)
            throw EDatabaseError("Table '" + lastTableName_ + "' not found");
        table->Open();
        try {
            table->EmptyTableData();
        } catch (...) {
            // The table is closed before the outer handler closes the database, the reverse of the
            // order they were opened in.
            table->Close();
            throw;
        }
        table->Close();
    } catch (...) {
        session->CloseDatabase(database);
        throw;
    }
    session->CloseDatabase(database);
}

}  // namespace storage
