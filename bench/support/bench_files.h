// The large input files of the benchmarks.
//  - WriteIncompressibleFile: `size` bytes of a xorshift stream from `seed`,
//    which no archiver shrinks, as pictures, media and Flash files hardly do;
//    ends the benchmark (qFatal) when `fileName` cannot be written.
//  - WritePatternFile: `mebibytes` MiB of a repeated 1 MiB pattern in `name`
//    of `dir`, where only the volume of a transfer counts; returns its path.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstdint>

namespace bench {

void WriteIncompressibleFile(const QString &fileName, qint64 size, std::uint64_t seed);
QString WritePatternFile(const QTemporaryDir &dir, const QString &name, qint64 mebibytes);

}  // namespace bench
