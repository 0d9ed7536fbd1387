// TOptimBlobStream: the holder of one blob field's value inside a record
// buffer. The table layer tells it where the field's blob descriptor lies
// when it reads a record; the stored value is loaded from the file only when
// the stream is first read, sized or sought, and once per record read.
// Writing or resizing marks it loaded without loading, so new content is
// never replaced by the stored value. The file layer must outlive the load.
#pragma once

#include "storage/algo/memory_stream.h"

#include <cstdint>

namespace storage {

class TKeelDBFileIO;
class TKeelTableIO;

class TOptimBlobStream : public TMemoryStream {
public:
    // Descriptor position 0 leaves nothing to load. A value that cannot be
    // decoded raises EDatabaseError naming the database file and, when
    // given, Table and its field number Field around the decoder's text.
    void SetLoadInfo(TKeelDBFileIO *fileIO, std::int64_t descriptorPosition, bool compressed, bool encrypted,
                     const TKeelTableIO *table = nullptr, std::int32_t field = -1);
    // Empties the content and forgets any stored value.
    void ClearValue();
    void EnsureLoaded();
    bool Loaded() const { return loaded_; }

    std::int64_t Read(void *buffer, std::int64_t count) override;
    std::int64_t Write(const void *buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t GetSize() override;
    void SetSize(std::int64_t newSize) override;

private:
    TKeelDBFileIO *fileIO_ = nullptr;
    const TKeelTableIO *table_ = nullptr;
    std::int32_t field_ = -1;
    std::int64_t descriptorPosition_ = 0;
    bool compressed_ = false;
    bool encrypted_ = false;
    bool loaded_ = false;
};

}  // namespace storage
