/*
 * Keeps the stream's bytes in one malloc-family block that grows through Reserve and is released
 * with free. size_ never exceeds capacity_, while position_ is independent and may lie past size_
 * after a Seek. Write and SetSize call Reserve before they touch size_, so a failed allocation
 * leaves content and position as they were.
 */
#include "storage/algo/memory_stream.h"

#include "storage/algo/stream_errors.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace storage {

TMemoryStream::~TMemoryStream() {
    std::free(data_);
}

// The source is left as an empty stream with no block, so its destructor frees null and it can be
// used again.
TMemoryStream::TMemoryStream(TMemoryStream &&other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      position_(std::exchange(other.position_, 0)) {}

TMemoryStream &TMemoryStream::operator=(TMemoryStream &&other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        position_ = std::exchange(other.position_, 0);
    }
    return *this;
}

void TMemoryStream::Reserve(std::int64_t size) {
    if (size <= capacity_) return;
    // The limit also keeps the doubling below from overflowing, since capacity_ is smaller than
    // size here. With capacity 100, a request for 101 gives 200 and one for 500 gives 500.
    if (size > std::numeric_limits<std::int64_t>::max() / 2) throw std::bad_alloc();
    const std::int64_t capacity = std::max(size, capacity_ * 2);
    // realloc moves a large block by remapping its pages, not by copying.
    auto *grown = static_cast<std::uint8_t *>(std::realloc(data_, static_cast<std::size_t>(capacity)));
    // A failed realloc leaves the old block valid, so data_ is replaced only after this test.
    if (!grown) throw std::bad_alloc();
    data_ = grown;
    capacity_ = capacity;
}

std::int64_t TMemoryStream::Read(void *Buffer, std::int64_t Count) {
    if (Count <= 0 || position_ >= size_) return 0;
    const std::int64_t n = std::min(Count, size_ - position_);
    std::memcpy(Buffer, data_ + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void *Buffer, std::int64_t Count) {
    if (Count <= 0) return 0;
    // Written as a subtraction because position_ + Count could overflow. Buffer must not point
    // into this stream's own block, which Reserve may move.
    if (Count > std::numeric_limits<std::int64_t>::max() - position_) throw EWriteError();
    const std::int64_t end = position_ + Count;
    if (end > size_) {
        Reserve(end);
        // Only a gap between the old end and the written bytes needs zeros.
        if (position_ > size_) std::memset(data_ + size_, 0, static_cast<std::size_t>(position_ - size_));
        size_ = end;
    }
    std::memcpy(data_ + position_, Buffer, static_cast<std::size_t>(Count));
    position_ = end;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    std::int64_t base = 0;
    switch (Origin) {
    case TSeekOrigin::soBeginning: base = 0; break;
    case TSeekOrigin::soCurrent: base = position_; break;
    case TSeekOrigin::soEnd: base = size_; break;
    }
    // A target before the start becomes 0, but there is no upper limit: with size 10, soEnd and -4
    // give 6, and -20 gives 0.
    position_ = std::max<std::int64_t>(0, base + Offset);
    return position_;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
    NewSize = std::max<std::int64_t>(0, NewSize);
    if (NewSize > size_) {
        Reserve(NewSize);
        // Bytes past size_ may be left over from before an earlier shrink, so they are cleared
        // even when no new memory was needed.
        std::memset(data_ + size_, 0, static_cast<std::size_t>(NewSize - size_));
    }
    size_ = NewSize;
    position_ = std::min(position_, NewSize);
}

// Gives the block back, whereas SetSize(0) keeps it for reuse.
void TMemoryStream::Clear() {
    std::free(data_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
    position_ = 0;
}

// Source must be another stream, because the old content is dropped before the read. If the read
// falls short, EReadError leaves this stream at its new size.
void TMemoryStream::LoadFromStream(TStream &Source) {
    Source.SetPosition(0);
    const std::int64_t size = Source.GetSize();
    position_ = 0;
    size_ = 0;
    SetSize(size);
    Source.ReadBuffer(data_, size);
}

void TMemoryStream::SaveToStream(TStream &Dest) const {
    Dest.WriteBuffer(data_, size_);
}

}  // namespace storage
