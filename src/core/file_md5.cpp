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
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    constexpr std::size_t blockSize = 1 << 20;
    const std::unique_ptr<char[]> block(new char[blockSize]);
    TMD5Context context;
    for (;;) {
        const ssize_t got = ::read(file.get(), block.get(), blockSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw TDigestError(QStringLiteral("Error when read file \"%1\". %2")
                                   .arg(fileName, QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (got == 0)
            break;
        context.Update(block.get(), std::size_t(got));
    }
    return MD5DigestToHex(context.Final());
}

}  // namespace core
