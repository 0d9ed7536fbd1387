// Failures of the zlib wrapper: deflate refused its input (ECompressionError)
// or the stored data is not a valid zlib stream or claims more than it can
// hold (EDecompressionError). The message is "error", as the engine reports it.
#pragma once

#include <stdexcept>
#include <string>

namespace storage {

class ECompressionError : public std::runtime_error {
public:
    explicit ECompressionError(const std::string &message = "error") : std::runtime_error(message) {}
};

class EDecompressionError : public std::runtime_error {
public:
    explicit EDecompressionError(const std::string &message = "error")
        : std::runtime_error(message) {}
};

}  // namespace storage
