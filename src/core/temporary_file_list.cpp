#include "core/temporary_file_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/digest_error.h"
#include "core/file_md5.h"
#include "core/file_md5_manager.h"
#include "core/md5_digest.h"
#include "platform/file_descriptor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <thread>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

namespace {

// The extension of a file name: from the last dot of the
// file name part, dot included; empty when the name has no dot.
QString FileExtension(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf('/');
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot > slash ? fileName.mid(dot) : QString();
}

// The file's state when it is a file (a link followed), else false.
bool StatFile(const QString &fileName, struct stat &status)
{
    return ::stat(QFile::encodeName(fileName).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

std::int64_t ModifiedNs(const struct stat &status)
{
    return std::int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

// Copies the bytes of one open file into another, in the kernel where it can;
// false with errno set on failure.
bool CopyContent(int from, int to)
{
    for (;;) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (copied == 0)
            return true;
        if (copied > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return false;
        break;
    }
    // A file system that cannot copy in the kernel: through a buffer, from
    // where the kernel copy stopped.
    char buffer[1 << 16];
    for (;;) {
        const ssize_t read = ::read(from, buffer, sizeof buffer);
        if (read == 0)
            return true;
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < read;) {
            const ssize_t written = ::write(to, buffer + done, size_t(read - done));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += written;
        }
    }
}

// A copy with the source's permission bits; false with errno set on failure
// (a partial target is removed).
bool CopyWithoutSync(const QByteArray &source, const QByteArray &target)
{
    const platform::TFileDescriptor from(::open(source.constData(), O_RDONLY | O_CLOEXEC));
    struct stat status;
    if (from.get() < 0 || ::fstat(from.get(), &status) != 0)
        return false;
    const platform::TFileDescriptor to(
        ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, status.st_mode & 07777));
    if (to.get() < 0)
        return false;
    if (!CopyContent(from.get(), to.get())) {
        const int error = errno;
        ::unlink(target.constData());
        errno = error;
        return false;
    }
    return true;
}

}  // namespace

TTemporaryFileList::TTemporaryFileList(const QString &Folder) : folder_(Folder)
{
    if (!folder_.endsWith('/'))
        folder_ += '/';
    if (!QFileInfo(folder_).isDir() && !QDir().mkdir(folder_))
        throw TTemporaryFileError(QStringLiteral("Error when create temporary path."));
}

TTemporaryFileList::~TTemporaryFileList()
{
    // One call a name; a name never written is simply not there.
    for (const QString &name : fileNames_)
        ::unlink(QFile::encodeName(name).constData());
}

QString TTemporaryFileList::Remember(const QString &fileName)
{
    // File names are case-sensitive here: "a.JPG" and "a.jpg" are two files
    // and each must be deleted.
    if (!fileNameSet_.contains(fileName)) {
        fileNameSet_.insert(fileName);
        fileNames_.append(fileName);
    }
    return fileName;
}

QString TTemporaryFileList::FileDigest(const QString &source) const
{
    // Through the digest cache when the program runs one; without it a
    // missing file gets the cache's answer too.
    if (FileMD5Manager)
        return FileMD5Manager->GetFileMD5(source);
    struct stat status;
    if (!StatFile(source, status))
        throw TDigestError(QStringLiteral("File does not exist."));
    const auto found = prepared_.constFind(source);
    if (found != prepared_.constEnd() && found->Size == status.st_size && found->ModifiedNs == ModifiedNs(status))
        return found->Digest;
    return ComputeFileMD5(source);
}

QString TTemporaryFileList::GetDigestFileName(const QString &Source)
{
    return Remember(folder_ + FileDigest(Source) + FileExtension(Source));
}

void TTemporaryFileList::PrepareDigests(const QStringList &Sources)
{
    std::vector<std::optional<TPreparedDigest>> results(std::size_t(Sources.size()));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i = next++; i < Sources.size(); i = next++) {
            try {
                if (FileMD5Manager) {
                    FileMD5Manager->GetFileMD5(Sources[i]);
                    continue;
                }
                // The state before reading: a file changed while it is read
                // does not match it afterwards.
                struct stat status;
                if (StatFile(Sources[i], status))
                    results[std::size_t(i)] = TPreparedDigest{status.st_size, ModifiedNs(status), ComputeFileMD5(Sources[i])};
            } catch (const std::exception &) {
                // GetDigestFileName digests it again and reports the failure.
            }
        }
    };
    // A few dozen small files a thread make the threads worth starting.
    const qsizetype cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    const qsizetype threads = std::clamp<qsizetype>(Sources.size() / 32, 1, cores);
    std::vector<std::thread> workers;
    for (qsizetype t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
    for (qsizetype i = 0; i < Sources.size(); ++i) {
        if (results[std::size_t(i)])
            prepared_.insert(Sources[i], std::move(*results[std::size_t(i)]));
    }
}

QString TTemporaryFileList::GetStreamDigestFileName(QIODevice &Stream)
{
    return Remember(folder_ + MD5DigestToHex(MD5OfStream(Stream)));
}

QString TTemporaryFileList::GetFileName(const QString &Name)
{
    return Remember(folder_ + Name);
}

void TTemporaryFileList::CopyFileOnce(const QString &Source, const QString &Target)
{
    if (copiedFiles_.contains(Source))
        return;
    copiedFiles_.insert(Source);
    const QByteArray source = QFile::encodeName(Source);
    const QByteArray target = QFile::encodeName(Target);
    // The link follows a symbolic source, so the name holds the file itself.
    const auto link = [&] {
        return ::linkat(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0;
    };
    if (link())
        return;
    // A target already there is replaced, never written through: it may be
    // another name of some other file.
    const bool taken = errno == EEXIST;
    ::unlink(target.constData());
    if (taken && link())
        return;
    if (!CopyWithoutSync(source, target)) {
        throw TTemporaryFileError(
            QStringLiteral("Error when copy file \"%1\": %2").arg(Source, qt_error_string(errno).left(255)));
    }
}

}  // namespace core
