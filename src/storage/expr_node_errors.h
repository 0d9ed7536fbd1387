// The one failure of expression evaluation: a division by zero, raised with
// the run-time's floating-point message.
#pragma once

#include <stdexcept>

namespace storage {

class EZeroDivide : public std::runtime_error {
public:
    EZeroDivide() : std::runtime_error("Floating point division by zero") {}
};

}  // namespace storage
