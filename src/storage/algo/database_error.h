// The storage engine's database exception: every failure of the engine that
// is not a stream, compression or cipher failure of its own kind, with the
// engine's English message unchanged ("General error", "Compression algorithm
// module 'LZMA' not found"). The algorithm modules raise it for unknown module
// names and for managers used before a module is selected; the file, table and
// database layers above raise it for everything else.
#pragma once

#include <stdexcept>
#include <string>

namespace storage {

class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const std::string &message) : std::runtime_error(message) {}
};

}  // namespace storage
