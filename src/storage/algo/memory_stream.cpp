#include "storage/algo/memory_stream.h"

#include "storage/algo/stream_errors.h"

#include <algorithm>
#include <cstring>

namespace storage {

std::int64_t TMemoryStream::Read(void *Buffer, std::int64_t Count) {
    const std::int64_t size = GetSize();
    if (Count <= 0 || position_ >= size) return 0;
    const std::int64_t n = std::min(Count, size - position_);
    std::memcpy(Buffer, data_.data() + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void *Buffer, std::int64_t Count) {
    if (Count <= 0) return 0;
    const std::int64_t end = position_ + Count;
    if (end > GetSize()) {
        if (static_cast<std::uint64_t>(end) > data_.max_size()) throw EWriteError();
        data_.resize(static_cast<std::size_t>(end));
    }
    std::memcpy(data_.data() + position_, Buffer, static_cast<std::size_t>(Count));
    position_ = end;
    return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    std::int64_t base = 0;
    switch (Origin) {
    case TSeekOrigin::soBeginning: base = 0; break;
    case TSeekOrigin::soCurrent: base = position_; break;
    case TSeekOrigin::soEnd: base = GetSize(); break;
    }
    position_ = std::max<std::int64_t>(0, base + Offset);
    return position_;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
    NewSize = std::max<std::int64_t>(0, NewSize);
    data_.resize(static_cast<std::size_t>(NewSize));
    position_ = std::min(position_, NewSize);
}

void TMemoryStream::Clear() {
    data_.clear();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream &Source) {
    Source.SetPosition(0);
    const std::int64_t size = Source.GetSize();
    data_.assign(static_cast<std::size_t>(size), 0);
    Source.ReadBuffer(data_.data(), size);
    position_ = 0;
}

void TMemoryStream::SaveToStream(TStream &Dest) const {
    Dest.WriteBuffer(data_.data(), static_cast<std::int64_t>(data_.size()));
}

}  // namespace storage
