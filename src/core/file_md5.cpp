/*
 * Computes a file's MD5 by feeding blocks from a POSIX descriptor into one digest context until
 * read reports the end. An empty file skips the loop's update and gives the digest of no bytes.
 */
#include "core/file_md5.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "core/digest_error.h"
#include "core/md5_digest.h"
#include "platform/file_descriptor.h"

namespace core {

QString ComputeFileMD5(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    const platform::TFileDescriptor file(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        throw TDigestError(QStringLiteral("Cannot open file \"%1\". %2")
                               .arg(fileName, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Most media files fit the first, small block; a larger file gets a
    // large block and the kernel's read-ahead for a sequential reader.
    constexpr std::size_t smallSize = 1 << 16;
    constexpr std::size_t largeSize = 1 << 20;
    char small[smallSize];
    std::unique_ptr<char[]> large;
    char *block = small;
    std::size_t blockSize = smallSize;
    TMD5Context context;
    for (;;) {
        const ssize_t got = ::read(file.get(), block, blockSize);
        if (got < 0) {
            // A signal interrupted the read before it delivered data, so the same read is tried
            // again.
            if (errno == EINTR)
                continue;
            throw TDigestError(QStringLiteral("Error when read file \"%1\". %2")
                                   .arg(fileName, QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (got == 0)
            break;
        context.Update(block, std::size_t(got));
        // True at most once, after a read that filled the small block; a file of exactly 65536
        // bytes switches too. The old block's bytes are already in the context, so changing the
        // buffer loses nothing.
        if (!large && std::size_t(got) == smallSize) {
            ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
            large.reset(new char[largeSize]);
            block = large.get();
            blockSize = largeSize;
        }
    }
    return MD5DigestToHex(context.Final());
}

}  // namespace core
