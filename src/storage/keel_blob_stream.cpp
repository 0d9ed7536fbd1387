/*
 * Gives the caller a private memory copy of a blob value and pushes changes back to the data set.
 * The constructor fills or empties the copy according to the mode; writes outside bmRead then
 * replace the holder's content through CopyToHolder.
 */
#include "storage/keel_blob_stream.h"

#include "storage/algo/database_error.h"
#include "storage/field.h"
#include "storage/kde_data_set.h"

namespace storage {

namespace {

TKDEDataSet &TableOf(TField &field)
{
    auto *table = dynamic_cast<TKDEDataSet *>(&field.DataSet());
    if (!table)
        throw EDatabaseError("Invalid class typecast");
    return *table;
}

}  // namespace

TKeelBlobStream::TKeelBlobStream(TField &field, TBlobStreamMode mode)
    : field_(field), table_(TableOf(field)), mode_(mode)
{
    TOptimBlobStream *holder = table_.ActiveBlobHolder(field_);
    if (mode_ == bmWrite) {
        if (holder)
            holder->ClearValue();
        // Counts as modified even if nothing is written, because the old value is already gone.
        modified_ = true;
    } else if (holder) {
        // Must come before the holder's memory and size are read directly.
        holder->EnsureLoaded();
        TMemoryStream::SetSize(0);
        TMemoryStream::Write(holder->Memory(), holder->TMemoryStream::GetSize());
        SetPosition(0);
    }
}

std::int64_t TKeelBlobStream::Write(const void *buffer, std::int64_t count)
{
    const std::int64_t written = TMemoryStream::Write(buffer, count);
    if (mode_ == bmRead)
        return written;
    modified_ = true;
    CopyToHolder();
    table_.DataEventFieldChange(field_);
    return written;
}

void TKeelBlobStream::CopyToHolder()
{
    // Looked up anew for each write, since the active buffer depends on the data set's state.
    TOptimBlobStream *holder = table_.ActiveBlobHolder(field_);
    if (!holder)
        return;
    holder->ClearValue();
    holder->Write(Memory(), GetSize());
    holder->SetPosition(0);
}

}  // namespace storage
