// The large input files of the benchmarks.
//  - WriteIncompressibleFile: `size` bytes of a xorshift stream from `seed`,
//    which no archiver shrinks, as pictures, media and Flash files hardly do;
//    ends the benchmark (qFatal) when `fileName` cannot be written.
#pragma once

#include <QString>

#include <cstdint>

namespace bench {

void WriteIncompressibleFile(const QString &fileName, qint64 size, std::uint64_t seed);

}  // namespace bench
