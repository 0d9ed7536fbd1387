// TStream: the engine's byte stream, the shape of the class library's stream
// that the engine's layers pass around (record images, blobs, the database file
// itself). A stream has a size and a current position; Read and Write move the
// position by the count they transfer. Seeking past the end is allowed; a Write
// there grows the stream, filling the gap with zero bytes where the stream
// can. Not thread-safe.
#pragma once

#include <cstdint>

namespace storage {

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream {
public:
    virtual ~TStream() = default;

    // Transfer up to Count bytes; the answer is the count transferred (0 at
    // the end of the stream for Read).
    virtual std::int64_t Read(void *Buffer, std::int64_t Count) = 0;
    virtual std::int64_t Write(const void *Buffer, std::int64_t Count) = 0;
    // The new position.
    virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;
    virtual std::int64_t GetSize();
    virtual void SetSize(std::int64_t NewSize) = 0;

    std::int64_t GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(std::int64_t Position) { Seek(Position, TSeekOrigin::soBeginning); }

    // Exactly Count bytes or EReadError / EWriteError.
    void ReadBuffer(void *Buffer, std::int64_t Count);
    void WriteBuffer(const void *Buffer, std::int64_t Count);

    // Copies Count bytes from Source's position to this stream's position;
    // Count 0 copies the whole of Source from its start. Fails with
    // EReadError when Source holds fewer bytes. The answer is the count.
    std::int64_t CopyFrom(TStream &Source, std::int64_t Count);

protected:
    TStream() = default;
    TStream(const TStream &) = default;
    TStream &operator=(const TStream &) = default;
};

}  // namespace storage
