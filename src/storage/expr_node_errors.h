// The run-time errors of expressions: a division by zero while evaluating
// (the one failure of evaluation), and a text that does not convert while
// parsing. Both carry the run-time's English messages.
#pragma once

#include <stdexcept>
#include <string>

namespace storage {

class EZeroDivide : public std::runtime_error {
public:
    EZeroDivide() : std::runtime_error("Floating point division by zero") {}
};

// A text that does not read as the number, date or time a filter needs.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string &message) : std::runtime_error(message) {}
};

}  // namespace storage
