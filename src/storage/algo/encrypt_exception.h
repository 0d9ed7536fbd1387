// Failure of a block cipher: the English message and the cipher's numeric
// error code (3: the cipher was used before a key was installed).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace storage {

class EEncryptException : public std::runtime_error {
public:
    EEncryptException(const std::string &message, std::int32_t code)
        : std::runtime_error(message), code_(code) {}

    std::int32_t Code() const { return code_; }

private:
    std::int32_t code_;
};

}  // namespace storage
