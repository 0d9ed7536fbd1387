// Failures of the engine's byte streams: a read that cannot deliver the bytes
// asked for ("Stream read error") and a write that cannot take them all
// ("Stream write error").
#pragma once

#include <stdexcept>
#include <string>

namespace storage {

class EReadError : public std::runtime_error {
public:
    explicit EReadError(const std::string &message = "Stream read error")
        : std::runtime_error(message) {}
};

class EWriteError : public std::runtime_error {
public:
    explicit EWriteError(const std::string &message = "Stream write error")
        : std::runtime_error(message) {}
};

}  // namespace storage
