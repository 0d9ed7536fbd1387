/*
 * Writes input files in 1 MiB blocks, refilling the block from a generator each time or repeating
 * one fixed block.
 */
#include "bench_files.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace bench {

void WriteIncompressibleFile(const QString &fileName, qint64 size, std::uint64_t seed)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(fileName));
    std::vector<std::uint64_t> block(1 << 17);
    // The added 1 makes seed 0 start at 1, since a xorshift state of zero would only yield zeros.
    std::uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (qint64 written = 0; written < size;) {
        for (std::uint64_t &word : block) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            word = x;
        }
        // The last block is cut to fit: 1.5 MiB is written as 1,048,576 and then 524,288 bytes.
        const qint64 chunk = std::min<qint64>(size - written, qint64(block.size() * sizeof(std::uint64_t)));
        file.write(reinterpret_cast<const char *>(block.data()), chunk);
        written += chunk;
    }
}

QString WritePatternFile(const QTemporaryDir &dir, const QString &name, qint64 mebibytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 31);
    for (qint64 i = 0; i < mebibytes; ++i)
        file.write(block);
    return file.fileName();
}

}  // namespace bench
