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

enum class TFileCall;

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

// The text of a write to FileName that failed with the system's error number
// Error: 'Stream write error in "<name>": <reason>'.
std::string WriteErrorMessage(const std::string &fileName, int error);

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
    // not all Count bytes could be transferred (LastError says why).
    bool ReadAt(std::int64_t position, void *buffer, std::int64_t count);
    bool WriteAt(std::int64_t position, const void *buffer, std::int64_t count);
    // The system's error number of the last write, flush or change of size
    // that failed.
    int LastError() const { return lastError_; }
    const std::string &FileName() const { return fileName_; }
    // The size as this handle last saw it (its own writes included), without
    // asking the system; GetSize asks and refreshes it. While this handle
    // holds the byte lock no other handle writes, so GetSize asks only once
    // per lock.
    std::int64_t KnownSize() const { return knownSize_; }

    // Hands the written data to the device (fsync) and sets the flushed
    // flag; EWriteError naming the file and the cause when the device refuses.
    void Flush();
    bool Flushed() const { return flushed_; }

    // One attempt at the write lock on byte 1; false when another handle holds it.
    bool TryLockByte();
    void UnlockByte();

    // True when this process may not write the file: the owner's write bit
    // is clear (the read-only attribute), the file belongs to another user
    // who keeps it to himself, or it lies on a read-only file system.
    static bool IsReadOnlyFile(const std::string &fileName);

private:
    // The fault seam's answer for a call (0: go ahead) and how many of a
    // failing write's bytes land.
    int AskFaults(TFileCall call, std::int64_t position, std::int64_t count, std::int64_t &landed) const;
    // Writes Count bytes at Position (or at the file position when Position
    // is negative); false with LastError set when not all of them landed.
    bool WriteBytes(std::int64_t position, const void *buffer, std::int64_t count);

    std::string fileName_;
    int fd_ = -1;
    int lastError_ = 0;
    bool readOnly_ = false;
    std::int64_t knownSize_ = 0;
    bool flushed_ = true;
    bool locked_ = false;
    // No other opener can change the file's size.
    bool exclusive_ = false;
    // KnownSize is the file's size for the rest of the current lock (for
    // good when the file is held exclusively).
    bool sizeHeld_ = false;
};

}  // namespace storage
