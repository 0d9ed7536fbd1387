/*
 * Builds exact transfers, size and copying on the virtual Read, Write and Seek, turning a short
 * transfer into an exception.
 */
#include "storage/algo/stream.h"

#include "storage/algo/stream_errors.h"

#include <algorithm>
#include <vector>

namespace storage {

// Measures by seeking to the end, then restores the position.
std::int64_t TStream::GetSize() {
    const std::int64_t position = Seek(0, TSeekOrigin::soCurrent);
    const std::int64_t size = Seek(0, TSeekOrigin::soEnd);
    Seek(position, TSeekOrigin::soBeginning);
    return size;
}

void TStream::ReadBuffer(void *Buffer, std::int64_t Count) {
    if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError();
}

void TStream::WriteBuffer(const void *Buffer, std::int64_t Count) {
    if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError();
}

std::int64_t TStream::CopyFrom(TStream &Source, std::int64_t Count) {
    if (Count == 0) {
        Source.SetPosition(0);
        Count = Source.GetSize();
    }
    constexpr std::int64_t chunk = 64 * 1024;
    // The buffer is no larger than the copy needs. 150000 bytes go as 65536, 65536 and 18928; an
    // exception midway leaves the earlier pieces written.
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(std::min(Count, chunk)));
    std::int64_t left = Count;
    while (left > 0) {
        const std::int64_t n = std::min(left, chunk);
        Source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return Count;
}

}  // namespace storage
