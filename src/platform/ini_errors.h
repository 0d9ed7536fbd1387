// Failures of the INI layer.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class TIniWriteError : public std::runtime_error {
public:
    explicit TIniWriteError(const std::string &message) : std::runtime_error(message) {}
};

// An existing file that cannot be read: reading it as empty would lose its
// values at the next save.
class TIniReadError : public std::runtime_error {
public:
    explicit TIniReadError(const std::string &message) : std::runtime_error(message) {}
};

}  // namespace platform
