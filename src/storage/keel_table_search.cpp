/*
 * Narrows the list of records a table shows and finds records in it. Filter and range passes build
 * a new list, swap it in, reset the cursor and call First, while the find methods leave the list
 * alone and move only the cursor. Key values reach a record buffer through the dataset's own
 * fields, with TKeyBufferScope pointing those fields at the buffer for a while. Master and detail
 * tables hold plain pointers to each other, which SetMasterSource and the destructor keep in step.
 * File passes run under one TKeelDBFileLock.
 */
#include "storage/keel_table_search.h"

#include "storage/algo/database_error.h"
#include "storage/field.h"
#include "storage/keel_field_types.h"
#include "storage/table_search.h"

#include <algorithm>
#include <cstring>

namespace storage {
namespace {

// Only spaces are trimmed, and empty parts are dropped: " Id; Name ;" gives "Id" and "Name".
std::vector<std::string> SplitFieldNames(const std::string &names)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    // The bound is inclusive, so a trailing ";" leads to one more pass with start equal to the
    // size. There substr yields an empty part, which is dropped, and start then passes the size
    // and ends the loop.
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string::npos)
            end = names.size();
        std::string name = names.substr(start, end - start);
        while (!name.empty() && name.front() == ' ')
            name.erase(name.begin());
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        if (!name.empty())
            result.push_back(name);
        start = end + 1;
    }
    return result;
}

bool IsDateTimeField(const TField &field)
{
    return field.DataType() == ftDate || field.DataType() == ftTime || field.DataType() == ftDateTime;
}

// The value's own type picks the branch, and the field's type then picks the setter, so a caller
// may pass an integer for a text or date field.
void AssignKeyValue(TField &field, const TKeyValue &value)
{
    if (const auto *text = std::get_if<std::string>(&value)) {
        field.SetAsString(*text);
    } else if (const auto *integer = std::get_if<std::int64_t>(&value)) {
        // 42 goes into a text field as "42". In a date-time field an integer counts as whole days,
        // so 2 means 1900-01-01.
        if (IsTextType(field.DataType()))
            field.SetAsString(std::to_string(*integer));
        else if (IsDateTimeField(field))
            field.SetAsDateTime(static_cast<double>(*integer));
        else
            field.SetAsLargeInt(*integer);
    } else if (const auto *number = std::get_if<double>(&value)) {
        // The fraction is the time of day: 2.5 is noon on 1900-01-01.
        if (IsDateTimeField(field))
            field.SetAsDateTime(*number);
        else
            field.SetAsFloat(*number);
    } else {
        // Boolean is the one alternative left here, so std::get finds the type it asks for.
        field.SetAsBoolean(std::get<bool>(value));
    }
}

// The counterpart of AssignKeyValue for results. The first matching type test decides, and a type
// that none of them claims comes back as text.
TKeyValue ValueOf(const TField &field)
{
    const TFieldType type = field.DataType();
    if (type == ftBoolean)
        return field.AsBoolean();
    if (IsDateTimeField(field))
        return field.AsDateTime();
    if (IsFloatType(type))
        return field.AsFloat();
    if (IsNumericType(type))
        return field.AsLargeInt();
    return field.AsString();
}

// A value of a record buffer's slot in its native form, as a key value.
TKeyValue RawValue(const TFieldBufferItem &item)
{
    const auto *data = static_cast<const std::uint8_t *>(item.Buffer);
    // The argument serves only to name the type: read(std::int16_t{}) copies two bytes. Copying
    // with memcpy keeps the read valid when the slot is not aligned for that type.
    auto read = [data](auto value) {
        std::memcpy(&value, data, sizeof value);
        return value;
    };
    // Integers of every width widen to std::int64_t and the native date and time forms become day
    // counts, so AssignKeyValue has to deal with just the four types of TKeyValue.
    switch (item.FieldType) {
    case ftSmallint: return static_cast<std::int64_t>(read(std::int16_t{}));
    case ftWord: return static_cast<std::int64_t>(read(std::uint16_t{}));
    case ftInteger: case ftAutoInc: return static_cast<std::int64_t>(read(std::int32_t{}));
    case ftLargeint: return read(std::int64_t{});
    case ftFloat: case ftCurrency: return read(double{});
    case ftBoolean: return data[0] != 0;
    case ftDate: return NativeDateToDateTime(read(std::int32_t{}));
    case ftTime: return NativeTimeToDateTime(read(std::int32_t{}));
    case ftDateTime: return NativeDateTimeToDateTime(read(double{}));
    default:
        break;
    }
    if (item.IsBlob()) {
        TOptimBlobStream *blob = item.Blob();
        return std::string(reinterpret_cast<const char *>(blob->Memory()), static_cast<std::size_t>(blob->GetSize()));
    }
    // Text in a slot ends at its first zero byte.
    return std::string(reinterpret_cast<const char *>(data));
}

}  // namespace

// Field reads and writes through a record buffer of the caller's, in the
// set-key state, restored in every outcome.
class TKeyBufferScope {
public:
    TKeyBufferScope(TKeelRecordBuffer *&keyBuffer, TKeelRecordBuffer &buffer,
                    const std::function<void(TDataSetState)> &setState, TDataSetState previous)
        : KeyBuffer(keyBuffer), Saved(keyBuffer), SetState(setState), Previous(previous)
    {
        // The buffer is switched before the state, so the set-key state never starts with the
        // earlier key buffer in place.
        KeyBuffer = &buffer;
        SetState(dsSetKey);
    }
    ~TKeyBufferScope()
    {
        SetState(Previous);
        KeyBuffer = Saved;
    }
    // A copy would restore the state and the buffer a second time when it is destroyed.
    TKeyBufferScope(const TKeyBufferScope &) = delete;
    TKeyBufferScope &operator=(const TKeyBufferScope &) = delete;

private:
    // A reference to the dataset's own pointer, so the destructor can put the saved value back
    // into it.
    TKeelRecordBuffer *&KeyBuffer;
    TKeelRecordBuffer *Saved;
    // Held by value, because callers pass a lambda whose temporary std::function is gone once the
    // constructor returns.
    std::function<void(TDataSetState)> SetState;
    TDataSetState Previous;
};

TKeelTableSearch::TKeelTableSearch() : FilterParser(std::make_unique<TTableFilter>(*this)) {}

// Both directions of the link are undone: the master forgets this table, and each detail loses its
// pointer to it before its range is cancelled, so that the detail no longer sees an active link.
// Exceptions are swallowed because a destructor must not let them out.
TKeelTableSearch::~TKeelTableSearch()
{
    if (Master_)
        Master_->Details_.erase(std::remove(Master_->Details_.begin(), Master_->Details_.end(), this),
                                Master_->Details_.end());
    for (TKeelTableSearch *detail : Details_) {
        detail->Master_ = nullptr;
        try {
            if (detail->Range_ && detail->IsCursorOpen())
                detail->CancelRange();
        } catch (...) {
            // The detail keeps its last range.
        }
    }
}

// Runs before every pass that calls Accept, so the parser holds FilterText_ even if SetFilter gave
// it another text in between.
void TKeelTableSearch::ParseFilterText()
{
    FilterParser->SetText(FilterText_);
}

void TKeelTableSearch::SetFilter(const std::string &text)
{
    if (IsCursorOpen()) {
        CheckBrowseMode();
        // Parsed before anything is stored, so a text that raises leaves FilterText_ and the shown
        // list as they were.
        if (!text.empty())
            FilterParser->SetText(text);
    }
    if (text == FilterText_)
        return;
    const std::string previous = FilterText_;
    FilterText_ = text;
    if (IsCursorOpen() && Filtered_) {
        try {
            // The shown list already lacks what the old filter rejected. It has to be reloaded
            // first, or the new filter could only narrow it further.
            DeactivateFilter();
            ActivateFilter();
        } catch (...) {
            ResetFilter(previous, FilterOptions_);
            throw;
        }
    }
}

void TKeelTableSearch::SetFilterOptions(TFilterOptions options)
{
    if (IsCursorOpen())
        CheckBrowseMode();
    if (options == FilterOptions_)
        return;
    const TFilterOptions previous = FilterOptions_;
    FilterOptions_ = options;
    if (IsCursorOpen() && Filtered_) {
        try {
            // As in SetFilter, the reload brings back records that the old options rejected and
            // the new ones may accept.
            DeactivateFilter();
            ActivateFilter();
        } catch (...) {
            ResetFilter(FilterText_, previous);
            throw;
        }
    }
}

// Called from inside a catch block whose caller then rethrows. Its own failures are swallowed so
// that the caller's original error is the one that gets out.
void TKeelTableSearch::ResetFilter(const std::string &previousText, TFilterOptions previousOptions)
{
    FilterText_ = previousText;
    FilterOptions_ = previousOptions;
    try {
        DeactivateFilter();
        ActivateFilter();
    } catch (...) {
        // The previous filter failed as well: the full list stays shown.
    }
}

void TKeelTableSearch::SetFiltered(bool filtered)
{
    // On a closed table only the flag is kept; DoAfterOpen applies the filter later.
    if (!IsCursorOpen()) {
        Filtered_ = filtered;
        return;
    }
    CheckBrowseMode();
    if (filtered != Filtered_) {
        Filtered_ = filtered;
        try {
            if (filtered)
                ActivateFilter();
            else
                DeactivateFilter();
        } catch (...) {
            // Whichever step failed, the flag ends up off.
            Filtered_ = false;
            throw;
        }
    }
    // Moves to the first record even when the flag did not change.
    First();
}

// Works on the list as it is shown now, so records that a range or an earlier filter removed are
// not considered again. Callers that change the filter reload the list first.
void TKeelTableSearch::ActivateFilter()
{
    // Parsing comes before the state change, so a bad text raises with the dataset still in its
    // old state.
    ParseFilterText();
    // One hold of the file for the whole pass: the reads take no lock of their own.
    TKeelDBFileLock hold(SearchTableIO()->FileIO());
    TRecordList &list = SearchList();
    const auto count = static_cast<std::int32_t>(list.size());
    SetState(dsFilter);
    // Accepted entries are collected apart from the list, which stays whole if the handler or a
    // read raises midway.
    TRecordList kept;
    const auto progress = [this](std::int32_t percent) {
        if (OnFilterProgress)
            OnFilterProgress(*this, percent);
    };
    try {
        // A handler may look at any field, so it needs the complete record. Without one, the
        // fields named in the expression are enough.
        if (OnFilterRecord)
            kept = FilterRecordList(
                list,
                [this](std::int32_t position) {
                    ReadRecordBuffer(*activeBuffer_, position);
                    return FilterParser->Accept(FilterOptions_, OnFilterRecord);
                },
                progress);
        else
            kept = FilterNamedFields(list, progress);
    } catch (...) {
        SetState(dsBrowse);
        throw;
    }
    SetState(dsBrowse);
    // Entries can only be dropped, so an equal count means that all were accepted and the list is
    // already right.
    if (static_cast<std::int32_t>(kept.size()) != count)
        list = std::move(kept);
    // The old position refers to the list before the pass.
    cursor_ = -1;
    First();
}

TRecordList TKeelTableSearch::FilterNamedFields(const TRecordList &list,
                                                const std::function<void(std::int32_t percent)> &progress)
{
    // The stored bytes of one window of records are held at a time, so a
    // pass over a large table needs bounded memory.
    constexpr std::size_t kWindowBytes = 4 * 1024 * 1024;
    TKeelTableIO &table = *SearchTableIO();
    const std::vector<std::int32_t> fields = FilterParser->NamedFields();
    const std::size_t stride = table.StoredFieldsStride(fields);
    const auto count = static_cast<std::int32_t>(list.size());
    // The number of records per window. A stride of 64 bytes gives 4194304 / 64 = 65536 records,
    // capped at the list's size. A stride of 0 is divided as 1.
    const auto window = static_cast<std::int32_t>(
        std::min<std::size_t>(kWindowBytes / std::max<std::size_t>(stride, 1), static_cast<std::size_t>(count)));
    TFieldBuffers buffers;
    // These buffers refer to the slots of the active buffer, so decoding into them is what lets
    // Accept see the record.
    BuildFieldBuffers(*activeBuffer_, buffers);
    std::vector<std::uint8_t> stored;
    std::int32_t windowStart = 0;
    std::int32_t windowEnd = 0;
    return FilterRecordList(
        list,
        [&](std::int32_t position) {
            // Only the window's end is tested, so positions have to arrive in ascending order.
            // With 100000 records and a window of 65536, the reads cover 0 to 65535 and then 65536
            // to 99999.
            if (position >= windowEnd) {
                windowStart = position;
                // A record wider than the whole window makes the quotient 0; the window then holds
                // one record, and the pass still advances.
                windowEnd = std::min(count, position + std::max(window, 1));
                table.ReadStoredFields(list, windowStart, windowEnd - windowStart, fields, stored);
            }
            const TRecordListItem &item = list[static_cast<std::size_t>(position)];
            table.DecodeStoredFields(stored.data() + static_cast<std::size_t>(position - windowStart) * stride, item,
                                     fields, buffers);
            // ReadRecordBuffer is not called on this path, so the buffer is tied to its record
            // here.
            activeBuffer_->Bookmark = item.RecordNumber;
            activeBuffer_->BookmarkFlag = bfCurrent;
            return FilterParser->Accept(FilterOptions_, OnFilterRecord);
        },
        progress);
}

void TKeelTableSearch::DeactivateFilter()
{
    ReloadSearchList();
    cursor_ = -1;
    First();
}

void TKeelTableSearch::ReapplyRangeAndFilter()
{
    if (!IsCursorOpen())
        return;
    // A range is a stretch of an index and cannot be rebuilt in natural order.
    if (Range_ && SearchIndexNumber() < 0)
        throw EDatabaseError("No index currently active");
    // The range goes first because it replaces the list, while the filter only narrows it.
    // Applying the range also clears Filtered_, so the filter step below is then skipped.
    if (MasterLinkActive())
        ApplyMasterRange(Master_->HasRecord());
    if (Filtered_)
        ActivateFilter();
}

void TKeelTableSearch::DoAfterOpen()
{
    // Done before the base class's step, which therefore already meets the narrowed list.
    ReapplyRangeAndFilter();
    TKDEDataSet::DoAfterOpen();
}

bool TKeelTableSearch::MasterLinkActive() const
{
    // The master must also have an active buffer, since the key values are read from there.
    return Master_ && !MasterFields_.empty() && Master_->Active() && Master_->activeBuffer_;
}

void TKeelTableSearch::SetMasterSource(TKeelTableSearch *master)
{
    // Climbs from the new master through its own masters. If A already follows B, then
    // B.SetMasterSource(A) goes from A to B, meets this table and raises before any link changes.
    // Passing the table itself is caught at the first step, and null skips the loop.
    for (const TKeelTableSearch *link = master; link; link = link->Master_)
        if (link == this)
            throw EDatabaseError("Circular datalinks are not allowed");
    if (master == Master_)
        return;
    if (Master_)
        Master_->Details_.erase(std::remove(Master_->Details_.begin(), Master_->Details_.end(), this),
                                Master_->Details_.end());
    Master_ = master;
    if (Master_)
        Master_->Details_.push_back(this);
    if (!IsCursorOpen())
        return;
    // Without a usable link, a range left from the previous master would keep records hidden, so
    // it is cancelled.
    if (MasterLinkActive())
        ApplyMasterRange(Master_->HasRecord());
    else if (Range_)
        CancelRange();
}

void TKeelTableSearch::SetMasterFields(const std::string &fields)
{
    const std::string previous = MasterFields_;
    MasterFields_ = fields;
    if (!IsCursorOpen())
        return;
    try {
        if (MasterLinkActive())
            ApplyMasterRange(Master_->HasRecord());
        else if (Range_)
            CancelRange();
    } catch (...) {
        MasterFields_ = previous;
        throw;
    }
}

void TKeelTableSearch::NotifyDetails(bool hasRecord)
{
    // A copy is walked because a detail that changes its master meanwhile edits Details_, which
    // would invalidate the iteration.
    const std::vector<TKeelTableSearch *> details = Details_;
    for (TKeelTableSearch *detail : details)
        if (detail->IsCursorOpen() && detail->MasterLinkActive())
            detail->ApplyMasterRange(hasRecord);
}

// Copies the master's values by position: the first name in MasterFields feeds the first key field
// of the detail's current index, and so on. The names are those of the master's fields; the
// detail's own field names play no part.
void TKeelTableSearch::ApplyMasterRange(bool masterHasRecord)
{
    const std::int32_t indexNumber = SearchIndexNumber();
    // In natural order there is no key to match, so the list stays as it is.
    if (indexNumber < 0)
        return;
    CheckBrowseMode();
    Filtered_ = false;
    const TKeelIndexDef &index = SearchTableIO()->IndexDefs().Items(indexNumber);
    const std::vector<std::string> names = SplitFieldNames(MasterFields_);
    // Surplus names are ignored: three names on an index with two key fields use the first two.
    const std::size_t count = std::min(names.size(), index.FieldIdxes.size());
    std::vector<TKeyValue> values;
    if (masterHasRecord) {
        TFieldBuffers masterValues;
        Master_->BuildFieldBuffers(*Master_->activeBuffer_, masterValues);
        // FieldNo counts from 1 and the buffer items from 0.
        for (std::size_t k = 0; k < count; ++k)
            values.push_back(RawValue(masterValues.Items(Master_->FieldByName(names[k]).FieldNo() - 1)));
    }
    for (std::unique_ptr<TKeelRecordBuffer> &keyBuffer : keyBuffers_) {
        ClearRecordBuffer(*keyBuffer);
        // One scope per buffer, so state and key buffer are restored before the next round and
        // also when an assignment raises.
        TKeyBufferScope scope(keyBuffer_, *keyBuffer, [this](TDataSetState state) { SetState(state); }, State());
        for (std::size_t k = 0; k < values.size(); ++k)
            for (std::int32_t f = 0; f < FieldCount(); ++f)
                if (Fields(f).FieldNo() == index.FieldIdxes[k] + 1)
                    AssignKeyValue(Fields(f), values[k]);
    }
    KeyFieldCount_ = static_cast<std::int32_t>(count);
    if (!masterHasRecord) {
        // A master without a record has no details.
        SearchList().clear();
        // The empty list counts as a range too, so that dropping the link later leads to
        // CancelRange, which reloads the records.
        Range_ = true;
        cursor_ = -1;
        First();
        return;
    }
    ApplyRange();
}

// Expects the key buffers to be filled and KeyFieldCount_ to be set, as ApplyMasterRange does.
void TKeelTableSearch::ApplyRange()
{
    const std::int32_t indexNumber = SearchIndexNumber();
    TKeelTableIO *table = SearchTableIO();
    TKeelDBFileLock hold(table->FileIO());
    TFieldBuffers key;
    BuildFieldBuffers(*keyBuffers_[0], key);
    std::int32_t start = 0, end = -1;
    // Without bounds the shown list and Range_ stay unchanged.
    if (!FindRangeBounds(*table, indexNumber, key, KeyFieldCount_, start, end))
        return;
    const TRecordList &full = table->List(indexNumber + 1);
    TRecordList range;
    // Both bounds are inclusive: start 3 and end 5 copy the three entries 3, 4 and 5. An end below
    // start leaves the range empty.
    if (end >= start)
        range.assign(full.begin() + start, full.begin() + end + 1);
    SearchList() = std::move(range);
    Range_ = true;
    cursor_ = -1;
    First();
}

void TKeelTableSearch::CancelRange()
{
    CheckBrowseMode();
    ReloadSearchList();
    cursor_ = -1;
    First();
    Range_ = false;
    KeyFieldCount_ = 0;
    // The reload brought back every record, so an active filter has to run again.
    if (Filtered_)
        ActivateFilter();
}

// Scans from a starting position in one direction until Accept agrees. The cursor moves only on a
// hit; otherwise it stays and the result is false.
bool TKeelTableSearch::FindRecord(bool restart, bool goForward)
{
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    Found_ = false;
    if (HasRecord())
        InternalSetToRecord();
    ParseFilterText();
    const auto count = static_cast<std::int32_t>(SearchList().size());
    // With five records and the cursor at 2, FindNext starts at 3 and FindPrior at 1, while
    // FindFirst starts at 0 and FindLast at 4.
    std::int32_t position = restart ? (goForward ? 0 : count - 1) : (goForward ? cursor_ + 1 : cursor_ - 1);
    if (position < 0 && goForward)
        position = 0;
    std::int32_t foundAt = -1;
    TKeelDBFileLock hold(SearchTableIO()->FileIO());
    SetState(dsFilter);
    try {
        for (; position >= 0 && position < count; position += goForward ? 1 : -1) {
            // The scan overwrites the active buffer, which is why every way out of it goes through
            // Resync.
            ReadRecordBuffer(*activeBuffer_, position);
            if (FilterParser->Accept(FilterOptions_, OnFilterRecord)) {
                foundAt = position;
                break;
            }
        }
    } catch (...) {
        SetState(dsBrowse);
        Resync();
        throw;
    }
    SetState(dsBrowse);
    if (foundAt >= 0) {
        cursor_ = foundAt;
        Found_ = true;
    }
    Resync();
    if (Found_)
        Fire(AfterScroll);
    return Found_;
}

// The caller's buffer serves twice: it first holds the key to search for and, on a hit, the record
// found. The cursor and the active buffer are not touched.
std::int32_t TKeelTableSearch::LocateRecord(const std::string &keyFields, const std::vector<TKeyValue> &keyValues,
                                            TLocateOptions options, TKeelRecordBuffer &buffer)
{
    CheckActive();
    TKeelTableIO *table = SearchTableIO();
    TKeelDBFileLock hold(table->FileIO());
    const std::vector<std::string> names = SplitFieldNames(keyFields);
    std::vector<TField *> fields;
    for (const std::string &name : names)
        fields.push_back(&FieldByName(name));
    // Checked before the values are indexed below: two key fields need exactly two values.
    if (fields.empty() || keyValues.empty() || (fields.size() > 1 && keyValues.size() != fields.size()))
        throw EDatabaseError("Number of key values does not match the key fields '" + keyFields + "'");

    ClearRecordBuffer(buffer);
    std::vector<std::int32_t> keyFieldNumbers;
    {
        // The scope closes before the search, so the fields are back on their usual buffer by
        // then.
        TKeyBufferScope scope(keyBuffer_, buffer, [this](TDataSetState state) { SetState(state); }, State());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            AssignKeyValue(*fields[i], keyValues[i]);
            keyFieldNumbers.push_back(fields[i]->FieldNo() - 1);
        }
    }
    TFieldBuffers key;
    BuildFieldBuffers(buffer, key);
    const bool caseInsensitive = (options & loCaseInsensitive) != 0;
    const bool partial = (options & loPartialKey) != 0;
    const std::int32_t index = FindLocateIndex(table->IndexDefs(), table->FieldDefs(), keyFieldNumbers, caseInsensitive);
    const TRecordList &shown = SearchList();
    // Either way the result is a position in the shown list, so a record hidden by a filter or
    // range is not found. The last argument tells LocateInIndex whether that list is in natural
    // order.
    const std::int32_t position =
        index >= 0 ? LocateInIndex(*table, index, key, partial, shown, SearchIndexNumber() < 0)
                   : LocateByScan(*table, keyFieldNumbers, key, caseInsensitive, partial, shown);
    if (position >= 0)
        ReadRecordBuffer(buffer, position);
    return position;
}

bool TKeelTableSearch::Locate(const std::string &keyFields, const std::vector<TKeyValue> &keyValues,
                              TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    // A scratch buffer keeps a failed search from disturbing the current record.
    std::unique_ptr<TKeelRecordBuffer> buffer = AllocRecordBuffer();
    // Held from here so that the file stays locked between the search and the Resync that reads
    // the record again.
    TKeelDBFileLock hold(SearchTableIO()->FileIO());
    const std::int32_t position = LocateRecord(keyFields, keyValues, options, *buffer);
    if (position < 0)
        return false;
    cursor_ = position;
    Resync();
    Fire(AfterScroll);
    return true;
}

std::optional<std::vector<TKeyValue>> TKeelTableSearch::Lookup(const std::string &keyFields,
                                                               const std::vector<TKeyValue> &keyValues,
                                                               const std::string &resultFields)
{
    CheckActive();
    CheckBrowseMode();
    std::unique_ptr<TKeelRecordBuffer> buffer = AllocRecordBuffer();
    // No options are passed, so case counts and the whole key must match.
    if (LocateRecord(keyFields, keyValues, 0, *buffer) < 0)
        return std::nullopt;
    std::vector<TKeyValue> values;
    // Points the fields at the scratch buffer, so ValueOf reads the record found and not the
    // current one.
    TKeyBufferScope scope(keyBuffer_, *buffer, [this](TDataSetState state) { SetState(state); }, State());
    for (const std::string &name : SplitFieldNames(resultFields))
        values.push_back(ValueOf(FieldByName(name)));
    return values;
}

}  // namespace storage
