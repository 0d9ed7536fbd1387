// The default message beep of keys that cannot act. It goes through one
// replaceable function so tests can count beeps instead of hearing them.
#pragma once

#include <functional>

namespace editors {

void MessageBeep();

// Replaces the beep for its own lifetime.
class TScopedMessageBeep {
public:
    explicit TScopedMessageBeep(std::function<void()> beep);
    ~TScopedMessageBeep();
    TScopedMessageBeep(const TScopedMessageBeep &) = delete;
    TScopedMessageBeep &operator=(const TScopedMessageBeep &) = delete;

private:
    std::function<void()> previous_;
};

}  // namespace editors
