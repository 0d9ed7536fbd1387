// The storage engine's database exception: every failure of the engine's
// files, tables, filters and databases is raised as EDatabaseError with its
// English message.
#pragma once

#include <stdexcept>
#include <string>

namespace storage {

class EDatabaseError : public std::runtime_error {
public:
    explicit EDatabaseError(const std::string &message) : std::runtime_error(message) {}
};

}  // namespace storage
