// TMemoryStream: a stream held wholly in memory, the container of record
// images and blobs on their way between the table component and the file,
// and of whole database files held in memory. It owns its bytes; Memory()
// stays valid until the next call that changes the size. Growing the stream
// (SetSize, or a Write past the end) fills new bytes with zeros. The memory
// grows by doubling and is taken from the system as it is first used, so a
// stream written from start to end costs one pass over its bytes.
#pragma once

#include "storage/algo/stream.h"

#include <cstdint>

namespace storage {

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    ~TMemoryStream() override;
    TMemoryStream(const TMemoryStream &) = delete;
    TMemoryStream &operator=(const TMemoryStream &) = delete;
    TMemoryStream(TMemoryStream &&other) noexcept;
    TMemoryStream &operator=(TMemoryStream &&other) noexcept;

    std::int64_t Read(void *Buffer, std::int64_t Count) override;
    std::int64_t Write(const void *Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t GetSize() override { return size_; }
    void SetSize(std::int64_t NewSize) override;

    std::uint8_t *Memory() { return data_; }
    const std::uint8_t *Memory() const { return data_; }
    // Empties the stream and sets the position to 0.
    void Clear();
    // Replaces the content by the whole of Source (read from its start);
    // the position becomes 0.
    void LoadFromStream(TStream &Source);
    // Writes the whole content to Dest at Dest's position.
    void SaveToStream(TStream &Dest) const;

private:
    // Room for at least Size bytes; the bytes past size_ are undefined.
    void Reserve(std::int64_t size);

    std::uint8_t *data_ = nullptr;
    std::int64_t size_ = 0;
    std::int64_t capacity_ = 0;
    std::int64_t position_ = 0;
};

}  // namespace storage
