/*
 * Delays reading a blob from the file until its content is needed. SetLoadInfo notes where the
 * value lies, and reading, seeking or asking for the size goes through EnsureLoaded, which fetches
 * it into the memory stream. Writing and resizing set loaded_ instead, which turns that fetch off
 * until the next SetLoadInfo.
 */
#include "storage/optim_blob_stream.h"

#include "storage/algo/database_error.h"
#include "storage/keel_db_file_io.h"
#include "storage/keel_table_io.h"

namespace storage {

void TOptimBlobStream::SetLoadInfo(TKeelDBFileIO *fileIO, std::int64_t descriptorPosition, bool compressed,
                                   bool encrypted, const TKeelTableIO *table, std::int32_t field)
{
    fileIO_ = fileIO;
    table_ = table;
    field_ = field;
    descriptorPosition_ = descriptorPosition;
    compressed_ = compressed;
    encrypted_ = encrypted;
    loaded_ = false;
}

void TOptimBlobStream::ClearValue()
{
    TMemoryStream::Clear();
    descriptorPosition_ = 0;
    loaded_ = true;
}

void TOptimBlobStream::EnsureLoaded()
{
    if (loaded_ || descriptorPosition_ == 0 || !fileIO_)
        return;
    loaded_ = true;
    // Decoded into a separate stream, so a failed read leaves no half-written content here.
    TMemoryStream value;
    try {
        fileIO_->ReadBlobData(descriptorPosition_, compressed_, encrypted_, value);
    } catch (const EDatabaseError &) {
        throw;  // names the file already
    } catch (const std::exception &e) {
        std::string where = "database file '" + fileIO_->FileName() + "'";
        // The field is named only if its number is within the table's definitions; otherwise the
        // message gives the file alone.
        if (table_ && field_ >= 0 && field_ < table_->FieldDefs().Count())
            where = "field '" + table_->FieldDefs().Items(field_).Name + "' of table '" + table_->TableName() +
                    "' in " + where;
        throw EDatabaseError("Cannot read the value of " + where + ": " + e.what());
    }
    // The base class's methods are called by name because the overrides would call EnsureLoaded
    // again or mark the stream as written.
    TMemoryStream::SetSize(0);
    TMemoryStream::Seek(0, TSeekOrigin::soBeginning);
    TMemoryStream::Write(value.Memory(), value.TMemoryStream::GetSize());
    // Leaves the position at the start, so the read that caused the load begins with the first
    // byte.
    TMemoryStream::Seek(0, TSeekOrigin::soBeginning);
}

std::int64_t TOptimBlobStream::Read(void *buffer, std::int64_t count)
{
    EnsureLoaded();
    return TMemoryStream::Read(buffer, count);
}

std::int64_t TOptimBlobStream::Write(const void *buffer, std::int64_t count)
{
    loaded_ = true;
    return TMemoryStream::Write(buffer, count);
}

std::int64_t TOptimBlobStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    EnsureLoaded();
    return TMemoryStream::Seek(offset, origin);
}

std::int64_t TOptimBlobStream::GetSize()
{
    EnsureLoaded();
    return TMemoryStream::GetSize();
}

void TOptimBlobStream::SetSize(std::int64_t newSize)
{
    loaded_ = true;
    TMemoryStream::SetSize(newSize);
}

}  // namespace storage
