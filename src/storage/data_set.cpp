/*
 * Runs the state and position logic of a record set over a cursor reached through the Internal
 * calls and GetRecord. A typical operation checks the state, fires its Before event, moves or
 * changes the cursor, updates hasRecord_, bof_ and eof_, and fires its After event. Navigation
 * goes through CheckBrowseMode, which posts a pending edit first. Operations that change or
 * relocate the current record end in Resync, which reads it again and resets the flags. Fields are
 * bound to the table's definitions by name, and lookups go through a small cache.
 */
#include "storage/data_set.h"

#include "storage/algo/database_error.h"
#include "storage/keel_field_types.h"

#include <cstdint>

namespace storage {

TDataSet::~TDataSet() = default;

void TDataSet::SetActive(bool value)
{
    if (value == Active())
        return;
    if (value) {
        // Fired outside the try block: an exception from this handler leaves the dataset closed
        // with nothing to undo.
        Fire(BeforeOpen);
        try {
            OpenCursor();
            SetState(dsBrowse);
            FetchFirst();
            DoAfterOpen();
        } catch (...) {
            // OpenCursor may have failed before there was a cursor, hence the test. An exception
            // from an AfterOpen handler also ends here and closes the dataset. state_ is set
            // directly, so OnStateChange does not fire for this return to inactive.
            if (IsCursorOpen())
                CloseCursor();
            state_ = dsInactive;
            throw;
        }
    } else {
        Fire(BeforeClose);
        SetState(dsInactive);
        CloseCursor();
        hasRecord_ = false;
        eof_ = bof_ = true;
        Fire(AfterClose);
    }
}

void TDataSet::DoAfterOpen()
{
    Fire(AfterOpen);
}

void TDataSet::OpenCursor()
{
    InternalOpen();
}

void TDataSet::CloseCursor()
{
    InternalClose();
}

void TDataSet::FetchFirst()
{
    InternalFirst();
    // InternalFirst has to leave the cursor before the first record, so that gmNext lands on it.
    // An empty set ends with both bof_ and eof_ true.
    hasRecord_ = GetRecord(gmNext, false) == grOK;
    bof_ = true;
    eof_ = !hasRecord_;
}

void TDataSet::First()
{
    CheckBrowseMode();
    Fire(BeforeScroll);
    FetchFirst();
    Fire(AfterScroll);
}

void TDataSet::Last()
{
    CheckBrowseMode();
    Fire(BeforeScroll);
    InternalLast();
    hasRecord_ = GetRecord(gmPrior, false) == grOK;
    eof_ = true;
    bof_ = !hasRecord_;
    Fire(AfterScroll);
}

void TDataSet::Next()
{
    CheckBrowseMode();
    if (eof_)
        return;
    Fire(BeforeScroll);
    if (GetRecord(gmNext, false) == grOK) {
        hasRecord_ = true;
        bof_ = false;
    } else {
        // hasRecord_ stays as it was, so the last record remains current. With three records and
        // the first current, the third Next sets eof_ while record 3 is still the one shown.
        eof_ = true;
    }
    Fire(AfterScroll);
}

void TDataSet::Prior()
{
    CheckBrowseMode();
    if (bof_)
        return;
    Fire(BeforeScroll);
    if (GetRecord(gmPrior, false) == grOK) {
        hasRecord_ = true;
        eof_ = false;
    } else {
        bof_ = true;
    }
    Fire(AfterScroll);
}

void TDataSet::CheckActive() const
{
    if (!Active())
        throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckEditing() const
{
    if (state_ != dsEdit && state_ != dsInsert)
        throw EDatabaseError("Dataset not in edit or insert mode");
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    // If Post throws, the edit state remains and the calling operation stops before it moves the
    // cursor.
    if (state_ == dsEdit || state_ == dsInsert)
        Post();
}

void TDataSet::Append()
{
    CheckBrowseMode();
    if (!GetCanModify())
        throw EDatabaseError("Cannot modify a read-only dataset");
    Fire(BeforeInsert);
    InternalLast();
    InternalInitRecord();
    SetState(dsInsert);
    eof_ = true;
    // The state is already dsInsert, so a handler that fills in default values passes
    // CheckEditing.
    Fire(OnNewRecord);
    Fire(AfterInsert);
}

void TDataSet::Edit()
{
    CheckActive();
    // A repeated Edit keeps the pending changes and fires no events; CheckBrowseMode would post
    // them.
    if (state_ == dsEdit || state_ == dsInsert)
        return;
    if (!GetCanModify())
        throw EDatabaseError("Cannot modify a read-only dataset");
    // With no record to edit, the call turns into an insert and the state ends as dsInsert.
    if (!hasRecord_) {
        Append();
        return;
    }
    Fire(BeforeEdit);
    InternalSetToRecord();
    SetState(dsEdit);
    Fire(AfterEdit);
}

void TDataSet::Post()
{
    CheckActive();
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    Fire(BeforePost);
    // The state changes only after the write succeeds, so after an exception the user can correct
    // the record and post again, or cancel.
    InternalPost();
    SetState(dsBrowse);
    Resync();
    Fire(AfterPost);
}

void TDataSet::Cancel()
{
    if (state_ != dsEdit && state_ != dsInsert)
        return;
    Fire(BeforeCancel);
    // Nothing is written: leaving the edit state and reading the current record again is what
    // drops the changes.
    SetState(dsBrowse);
    Resync();
    Fire(AfterCancel);
}

void TDataSet::Delete()
{
    CheckActive();
    // This must come before the hasRecord_ test. Append leaves hasRecord_ unchanged, so an
    // unposted new record would otherwise lead on to InternalDelete.
    if (state_ == dsInsert) {
        Cancel();
        return;
    }
    if (!hasRecord_)
        throw EDatabaseError("Cannot perform this operation on an empty dataset");
    if (!GetCanModify())
        throw EDatabaseError("Cannot modify a read-only dataset");
    Fire(BeforeDelete);
    // Pending edits are dropped without a post, since their record is about to go.
    if (state_ == dsEdit)
        SetState(dsBrowse);
    InternalDelete();
    Resync();
    Fire(AfterDelete);
}

void TDataSet::Resync()
{
    hasRecord_ = GetRecord(gmCurrent, false) == grOK;
    // When there is no current record but others exist, the last one becomes current, for instance
    // after the final record was deleted.
    if (!hasRecord_ && GetRecordCount() > 0) {
        InternalLast();
        hasRecord_ = GetRecord(gmPrior, false) == grOK;
    }
    // On a record both flags become false, even if it is the first or last; the next failing Next
    // or Prior sets them again.
    eof_ = bof_ = !hasRecord_;
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    Fire(BeforeRefresh);
    InternalRefresh();
    Resync();
    // Resync has already tried the last record, so this resets the cursor to the start of a set
    // that gave none.
    if (!hasRecord_)
        FetchFirst();
    DataSetChanged();
    Fire(AfterRefresh);
}

std::int32_t TDataSet::RecordCount()
{
    return IsCursorOpen() ? GetRecordCount() : 0;
}

std::int32_t TDataSet::RecNo()
{
    return IsCursorOpen() ? GetRecNo() : 0;
}

void TDataSet::SetRecNo(std::int32_t value)
{
    CheckBrowseMode();
    // Record numbers start at 1. A number out of range or equal to the current one is ignored
    // without events, though a pending edit has been posted by then.
    if (value < 1 || value > GetRecordCount() || value == GetRecNo())
        return;
    Fire(BeforeScroll);
    SetRecNoInternal(value);
    Resync();
    Fire(AfterScroll);
}

TBookmark TDataSet::GetBookmark()
{
    return hasRecord_ ? GetBookmarkData() : -1;
}

void TDataSet::GotoBookmark(TBookmark bookmark)
{
    CheckBrowseMode();
    Fire(BeforeScroll);
    InternalGotoBookmark(bookmark);
    Resync();
    Fire(AfterScroll);
}

// Needed after every change to fields_: a cached position could otherwise name a field that is no
// longer the first match.
void TDataSet::ForgetFoundFields()
{
    foundFields_.fill({});
}

TField *TDataSet::FindField(std::string_view name) const
{
    // The key is the address and length of the name, not its text, so repeated calls with the same
    // literal skip the search. The multiplication spreads the key into the high bits, and the
    // shift keeps the top kFoundFieldBits as the slot number. The same address can later hold
    // other text, so a hit is still checked with SameName.
    const std::uint64_t key = (reinterpret_cast<std::uintptr_t>(name.data()) ^ name.size()) * 0x9E3779B97F4A7C15ull;
    TFoundField &found = foundFields_[key >> (64 - kFoundFieldBits)];
    // The first field of a name is the first of every name equal to it.
    if (found.Name == name.data() && found.Size == name.size() && found.Position < fields_.size() &&
        SameName(fields_[found.Position]->FieldName(), name))
        return fields_[found.Position].get();
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (SameName(fields_[i]->FieldName(), name)) {
            found = {name.data(), name.size(), i};
            return fields_[i].get();
        }
    return nullptr;
}

TField &TDataSet::FieldByName(std::string_view name) const
{
    TField *field = FindField(name);
    if (!field)
        throw EDatabaseError("Field '" + std::string(name) + "' not found");
    return *field;
}

TField &TDataSet::AddField(const std::string &name, TFieldType dataType, std::int32_t size)
{
    if (Active())
        throw EDatabaseError("Cannot perform this operation on an open dataset");
    // Field numbers are the definition's index plus 1, and 0 means no definition matches yet;
    // CreateDefaultFields binds the field on a later call.
    std::int32_t fieldNo = 0;
    for (std::size_t i = 0; i < fieldDefs_.size(); ++i)
        if (SameName(fieldDefs_[i].Name, name))
            fieldNo = static_cast<std::int32_t>(i) + 1;
    fields_.push_back(std::make_unique<TField>(*this, name, dataType, size, fieldNo));
    ForgetFoundFields();
    return *fields_.back();
}

void TDataSet::CreateDefaultFields()
{
    if (!fields_.empty()) {
        // Bind fields added before opening to the table's field numbers.
        std::vector<std::unique_ptr<TField>> bound;
        for (const auto &field : fields_) {
            std::int32_t fieldNo = 0;
            for (std::size_t i = 0; i < fieldDefs_.size(); ++i)
                if (SameName(fieldDefs_[i].Name, field->FieldName()))
                    fieldNo = static_cast<std::int32_t>(i) + 1;
            if (fieldNo == 0)
                throw EDatabaseError("Field '" + field->FieldName() + "' not found");
            const TFieldDef &def = fieldDefs_[static_cast<std::size_t>(fieldNo - 1)];
            // The type and size come from the table's definition and replace those given to
            // AddField. The TField objects are new, so references taken earlier end when fields_
            // is replaced.
            bound.push_back(std::make_unique<TField>(*this, field->FieldName(), def.DataType, def.Size, fieldNo));
        }
        // Replaced only once every field is bound, so an unknown name leaves the old list whole.
        fields_ = std::move(bound);
        ForgetFoundFields();
        return;
    }
    for (std::size_t i = 0; i < fieldDefs_.size(); ++i)
        fields_.push_back(std::make_unique<TField>(*this, fieldDefs_[i].Name, fieldDefs_[i].DataType,
                                                   fieldDefs_[i].Size, static_cast<std::int32_t>(i) + 1));
    ForgetFoundFields();
    // Marks the list as generated, so that DestroyDefaultFields removes it but keeps fields added
    // through AddField.
    defaultFields_ = true;
}

void TDataSet::DestroyDefaultFields()
{
    if (defaultFields_) {
        fields_.clear();
        ForgetFoundFields();
    }
    defaultFields_ = false;
}

void TDataSet::SetState(TDataSetState value)
{
    // OnStateChange fires only for a real change, after state_ holds the new value.
    if (state_ == value)
        return;
    state_ = value;
    Fire(OnStateChange);
}

void TDataSet::DataEventFieldChange(TField &field)
{
    // Field changes in these two states are not reported to OnFieldChange.
    if (state_ == dsCalcFields || state_ == dsFilter)
        return;
    if (OnFieldChange)
        OnFieldChange(field);
}

}  // namespace storage
