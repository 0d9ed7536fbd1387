/*
 * Wraps one POSIX descriptor as an engine stream, with sequential and positioned transfers, a
 * flock taken at opening and a byte lock taken and released later. Both write paths meet in
 * WriteBytes, which clears the flushed flag, asks the fault seam first and keeps the known size
 * current; SetSize and Flush ask the same seam. GetSize trusts the known size only while the byte
 * lock or exclusive opening keeps other handles from changing it, so taking and releasing the byte
 * lock both discard that trust. Sequential calls share the descriptor's offset, which positioned
 * ones neither use nor move.
 */
#include "storage/keel_db_file_stream.h"

#include "storage/algo/stream_errors.h"
#include "storage/keel_db_file_faults.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

std::string WriteErrorMessage(const std::string &fileName, int error)
{
    return "Stream write error in \"" + fileName + "\": " + std::strerror(error);
}

// Opens, then locks, then truncates. A constructor that throws gets no destructor call, so each
// failure after the open closes the descriptor itself.
TKeelDBFileStream::TKeelDBFileStream(const std::string &fileName, TOpenMode mode, bool exclusive)
    : fileName_(fileName)
{
    // Both kinds of lock belong to the open file description; a descriptor inherited across exec
    // would keep them held after this stream closed its own.
    int flags = O_CLOEXEC;
    switch (mode) {
    case TOpenMode::omReadOnly:
        flags |= O_RDONLY;
        break;
    case TOpenMode::omReadWrite:
        flags |= O_RDWR;
        break;
    case TOpenMode::omCreate:
        flags |= O_RDWR | O_CREAT;
        break;
    }
    readOnly_ = mode == TOpenMode::omReadOnly;
    exclusive_ = exclusive;
    fd_ = ::open(fileName.c_str(), flags, 0666);
    if (fd_ < 0) {
        const std::string reason = std::strerror(errno);
        if (mode == TOpenMode::omCreate)
            throw EFCreateError("Cannot create file \"" + fileName + "\". " + reason);
        throw EFOpenError("Cannot open file \"" + fileName + "\". " + reason);
    }
    // LOCK_NB makes a conflicting opener fail at once instead of waiting for the holder to close.
    if (::flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
        throw EFOpenError("Cannot open file \"" + fileName +
                          "\". The process cannot access the file because it is being used by another process");
    }
    // An existing file is emptied only once no exclusive opener holds it.
    if (mode == TOpenMode::omCreate && ::ftruncate(fd_, 0) != 0) {
        // Taken before close, which may overwrite errno.
        const std::string reason = std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
        throw EFCreateError("Cannot create file \"" + fileName + "\". " + reason);
    }
}

TKeelDBFileStream::~TKeelDBFileStream()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Loops because read may deliver less than asked. End of file and a system error both end the
// loop, so the caller judges by the returned count.
std::int64_t TKeelDBFileStream::Read(void *buffer, std::int64_t count)
{
    std::int64_t done = 0;
    auto *bytes = static_cast<char *>(buffer);
    while (done < count) {
        const ssize_t n = ::read(fd_, bytes + done, static_cast<std::size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

// Meeting the end of the file before Count bytes is a failure here, and the buffer may then be
// partly filled.
bool TKeelDBFileStream::ReadAt(std::int64_t position, void *buffer, std::int64_t count)
{
    std::int64_t done = 0;
    auto *bytes = static_cast<char *>(buffer);
    while (done < count) {
        const ssize_t n = ::pread(fd_, bytes + done, static_cast<std::size_t>(count - done),
                                  static_cast<off_t>(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A nonzero answer is an error number that the callers store in lastError_; with no fault object
// installed, calls go straight to the system.
int TKeelDBFileStream::AskFaults(TFileCall call, std::int64_t position, std::int64_t count, std::int64_t &landed) const
{
    landed = 0;
    TKeelDBFileFaults *faults = KeelDBFileFaults();
    if (!faults)
        return 0;
    return faults->Before({call, fileName_, position, count, knownSize_}, landed);
}

bool TKeelDBFileStream::WriteBytes(std::int64_t position, const void *buffer, std::int64_t count)
{
    flushed_ = false;
    std::int64_t landed = 0;
    const int fault = AskFaults(TFileCall::fcWrite, position, count, landed);
    // With count 100, a fault and landed 40, the loop writes 40 real bytes and the call then
    // fails, leaving the file as a torn write would. The clamp keeps landed from running past the
    // buffer.
    const std::int64_t wanted = fault ? std::clamp<std::int64_t>(landed, 0, count) : count;
    std::int64_t done = 0;
    const auto *bytes = static_cast<const char *>(buffer);
    while (done < wanted) {
        const auto size = static_cast<std::size_t>(wanted - done);
        const ssize_t n = position >= 0 ? ::pwrite(fd_, bytes + done, size, static_cast<off_t>(position + done))
                                        : ::write(fd_, bytes + done, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without an error has met the end of
            // the space it may use.
            lastError_ = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    const std::int64_t end = position >= 0 ? position + done : ::lseek(fd_, 0, SEEK_CUR);
    // An overwrite inside the file must not shrink the known size: at 5000 known, 100 bytes
    // written at 200 end at 300 and 5000 stays.
    knownSize_ = std::max(knownSize_, end);
    if (done == count)
        return true;
    // Falling short of wanted means the system itself refused, and its error number is already
    // stored; the fault's number applies only when the loop got as far as the fault allowed.
    if (done == wanted && fault)
        lastError_ = fault;
    // Part of the data may have landed; the size is asked again.
    sizeHeld_ = false;
    return false;
}

bool TKeelDBFileStream::WriteAt(std::int64_t position, const void *buffer, std::int64_t count)
{
    return WriteBytes(position, buffer, count);
}

// WriteBytes tells only success or failure, so the bytes that landed are measured by how far the
// offset moved: from 100 to 140 is 40, even if 64 were asked for.
std::int64_t TKeelDBFileStream::Write(const void *buffer, std::int64_t count)
{
    const std::int64_t before = ::lseek(fd_, 0, SEEK_CUR);
    WriteBytes(-1, buffer, count);
    const std::int64_t after = ::lseek(fd_, 0, SEEK_CUR);
    return before >= 0 && after >= before ? after - before : 0;
}

std::int64_t TKeelDBFileStream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    const int whence = origin == TSeekOrigin::soBeginning ? SEEK_SET
                       : origin == TSeekOrigin::soCurrent ? SEEK_CUR
                                                          : SEEK_END;
    const off_t result = ::lseek(fd_, static_cast<off_t>(offset), whence);
    if (result < 0)
        throw EReadError();
    return result;
}

std::int64_t TKeelDBFileStream::GetSize()
{
    if (sizeHeld_)
        return knownSize_;
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        throw EReadError();
    knownSize_ = info.st_size;
    // Without a lock another handle may grow the file at any moment, so the next call asks the
    // system again.
    sizeHeld_ = locked_ || exclusive_;
    return info.st_size;
}

// A fault replaces the ftruncate call, leaving the file's length untouched. On success the known
// size is set outright, not by maximum as in WriteBytes, since the file may shrink.
void TKeelDBFileStream::SetSize(std::int64_t newSize)
{
    flushed_ = false;
    std::int64_t landed = 0;
    int error = AskFaults(TFileCall::fcSetSize, -1, newSize, landed);
    if (!error && ::ftruncate(fd_, static_cast<off_t>(newSize)) != 0)
        error = errno;
    if (error) {
        lastError_ = error;
        sizeHeld_ = false;
        throw EWriteError(WriteErrorMessage(fileName_, error));
    }
    knownSize_ = newSize;
}

// The flag is set only after fsync succeeds; a failure leaves it as it was, so unflushed writes
// still show as unflushed.
void TKeelDBFileStream::Flush()
{
    std::int64_t landed = 0;
    int error = AskFaults(TFileCall::fcFlush, -1, 0, landed);
    if (!error && ::fsync(fd_) != 0)
        error = errno;
    if (error) {
        lastError_ = error;
        throw EWriteError(WriteErrorMessage(fileName_, error));
    }
    flushed_ = true;
}

// Makes a single attempt without waiting. Open-file-description locks require l_pid to be zero,
// which the empty initialiser provides.
static bool SetByteLock(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 1;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

bool TKeelDBFileStream::TryLockByte()
{
    // A read-only handle cannot hold a write lock; its read lock still keeps
    // writers out while it reads.
    if (!SetByteLock(fd_, readOnly_ ? F_RDLCK : F_WRLCK))
        return false;
    locked_ = true;
    // Other handles may have changed the file before this lock was gained, so the first GetSize
    // under it must ask the system.
    sizeHeld_ = false;
    return true;
}

void TKeelDBFileStream::UnlockByte()
{
    locked_ = false;
    sizeHeld_ = false;
    SetByteLock(fd_, F_UNLCK);
}

bool TKeelDBFileStream::IsReadOnlyFile(const std::string &fileName)
{
    struct stat info {};
    // A file that cannot be examined, such as a missing one, is not reported as read-only.
    if (::stat(fileName.c_str(), &info) != 0)
        return false;
    // Tested apart from access, which grants a privileged user writing even when no write bit is
    // set.
    if ((info.st_mode & S_IWUSR) == 0)
        return true;
    // The owner's bit alone does not say whether this process may write:
    // the file may be another user's, or its file system mounted read-only.
    return ::access(fileName.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

}  // namespace storage
