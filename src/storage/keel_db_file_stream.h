// TKeelDBFileStream: the disk file of a database as an engine stream, with
// the flushed flag that the auto-flush timer reads (true after opening and
// after each Flush, false after any write) and the byte lock on offset 1.
//
// The lock is an open-file-description lock, so two streams on one file in
// the same process exclude each other exactly as two processes do. A stream
// opened exclusively holds an exclusive flock on the whole file and a shared
// one a shared flock, so an exclusive opener and any other opener refuse each
// other, as the platform's share modes do.
#pragma once

#include "storage/algo/stream.h"

#include <stdexcept>
#include <string>

namespace storage {

// The run-time library's file-open failure: 'Cannot open file "<name>". <reason>'.
class EFOpenError : public std::runtime_error {
public:
    explicit EFOpenError(const std::string &message) : std::runtime_error(message) {}
};

// The run-time library's file-create failure: 'Cannot create file "<name>". <reason>'.
class EFCreateError : public std::runtime_error {
public:
    explicit EFCreateError(const std::string &message) : std::runtime_error(message) {}
};

class TKeelDBFileStream : public TStream {
public:
    enum class TOpenMode { omReadOnly, omReadWrite, omCreate };

    TKeelDBFileStream(const std::string &fileName, TOpenMode mode, bool exclusive);
    ~TKeelDBFileStream() override;
    TKeelDBFileStream(const TKeelDBFileStream &) = delete;
    TKeelDBFileStream &operator=(const TKeelDBFileStream &) = delete;

    std::int64_t Read(void *buffer, std::int64_t count) override;
    std::int64_t Write(const void *buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t GetSize() override;
    void SetSize(std::int64_t newSize) override;

    // Positioned transfers that leave the stream position alone; false when
    // not all Count bytes could be transferred.
    bool ReadAt(std::int64_t position, void *buffer, std::int64_t count);
    bool WriteAt(std::int64_t position, const void *buffer, std::int64_t count);
    // The size as this handle last saw it (its own writes included), without
    // asking the system; GetSize asks and refreshes it. While this handle
    // holds the byte lock no other handle writes, so GetSize asks only once
    // per lock.
    std::int64_t KnownSize() const { return knownSize_; }

    // Hands the written data to the device (fsync) and sets the flushed flag.
    void Flush();
    bool Flushed() const { return flushed_; }

    // One attempt at the write lock on byte 1; false when another handle holds it.
    bool TryLockByte();
    void UnlockByte();

    // True when the file's owner may not write it (the read-only attribute).
    static bool IsReadOnlyFile(const std::string &fileName);

private:
    int fd_ = -1;
    bool readOnly_ = false;
    std::int64_t knownSize_ = 0;
    bool flushed_ = true;
    bool locked_ = false;
    // KnownSize is the file's size for the rest of the current lock.
    bool sizeHeld_ = false;
};

}  // namespace storage
