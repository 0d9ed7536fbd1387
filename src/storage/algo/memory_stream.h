// TMemoryStream: a stream held wholly in memory, the container of record
// images and blobs on their way between the table component and the file. It
// owns its bytes; Memory() stays valid until the next call that changes the
// size. Growing the stream (SetSize, or a Write past the end) fills new bytes
// with zeros.
#pragma once

#include "storage/algo/stream.h"

#include <cstdint>
#include <vector>

namespace storage {

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;

    std::int64_t Read(void *Buffer, std::int64_t Count) override;
    std::int64_t Write(const void *Buffer, std::int64_t Count) override;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
    std::int64_t GetSize() override { return static_cast<std::int64_t>(data_.size()); }
    void SetSize(std::int64_t NewSize) override;

    std::uint8_t *Memory() { return data_.data(); }
    const std::uint8_t *Memory() const { return data_.data(); }
    // Empties the stream and sets the position to 0.
    void Clear();
    // Replaces the content by the whole of Source (read from its start);
    // the position becomes 0.
    void LoadFromStream(TStream &Source);
    // Writes the whole content to Dest at Dest's position.
    void SaveToStream(TStream &Dest) const;

private:
    std::vector<std::uint8_t> data_;
    std::int64_t position_ = 0;
};

}  // namespace storage
