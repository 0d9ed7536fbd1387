// Failures of the INI layer.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class TIniWriteError : public std::runtime_error {
public:
    explicit TIniWriteError(const std::string &message) : std::runtime_error(message) {}
};

}  // namespace platform
