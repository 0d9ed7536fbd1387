#include "storage/keel_db_file_stream.h"

#include "storage/algo/stream_errors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

TKeelDBFileStream::TKeelDBFileStream(const std::string &fileName, TOpenMode mode, bool exclusive)
{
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
    fd_ = ::open(fileName.c_str(), flags, 0666);
    if (fd_ < 0) {
        const std::string reason = std::strerror(errno);
        if (mode == TOpenMode::omCreate)
            throw EFCreateError("Cannot create file \"" + fileName + "\". " + reason);
        throw EFOpenError("Cannot open file \"" + fileName + "\". " + reason);
    }
    if (::flock(fd_, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
        throw EFOpenError("Cannot open file \"" + fileName +
                          "\". The process cannot access the file because it is being used by another process");
    }
    // An existing file is emptied only once no exclusive opener holds it.
    if (mode == TOpenMode::omCreate && ::ftruncate(fd_, 0) != 0) {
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

bool TKeelDBFileStream::WriteAt(std::int64_t position, const void *buffer, std::int64_t count)
{
    std::int64_t done = 0;
    const auto *bytes = static_cast<const char *>(buffer);
    flushed_ = false;
    while (done < count) {
        const ssize_t n = ::pwrite(fd_, bytes + done, static_cast<std::size_t>(count - done),
                                   static_cast<off_t>(position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Part of the data may have landed; the size is asked again.
            sizeHeld_ = false;
            return false;
        }
        done += n;
    }
    knownSize_ = std::max(knownSize_, position + count);
    return true;
}

std::int64_t TKeelDBFileStream::Write(const void *buffer, std::int64_t count)
{
    std::int64_t done = 0;
    const auto *bytes = static_cast<const char *>(buffer);
    flushed_ = false;
    while (done < count) {
        const ssize_t n = ::write(fd_, bytes + done, static_cast<std::size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            sizeHeld_ = false;
            break;
        }
        done += n;
    }
    const off_t position = ::lseek(fd_, 0, SEEK_CUR);
    if (position >= 0)
        knownSize_ = std::max<std::int64_t>(knownSize_, position);
    return done;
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
    sizeHeld_ = locked_;
    return info.st_size;
}

void TKeelDBFileStream::SetSize(std::int64_t newSize)
{
    flushed_ = false;
    if (::ftruncate(fd_, static_cast<off_t>(newSize)) != 0)
        throw EWriteError();
    knownSize_ = newSize;
}

void TKeelDBFileStream::Flush()
{
    ::fsync(fd_);
    flushed_ = true;
}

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
    if (::stat(fileName.c_str(), &info) != 0)
        return false;
    return (info.st_mode & S_IWUSR) == 0;
}

}  // namespace storage
