/*
 * Keeps the current beep in one function-local static, which MessageBeep calls and the scoped
 * class swaps and restores.
 */
#include "editors/message_beep.h"

#include <QApplication>

#include <utility>

namespace editors {

namespace {

std::function<void()> &Beep()
{
    static std::function<void()> beep = [] { QApplication::beep(); };
    return beep;
}

}  // namespace

void MessageBeep() { Beep()(); }

TScopedMessageBeep::TScopedMessageBeep(std::function<void()> beep) : previous_(std::exchange(Beep(), std::move(beep))) {}

// Nested replacements must end in reverse order, or an outer one's function is put back too late.
TScopedMessageBeep::~TScopedMessageBeep() { Beep() = std::move(previous_); }

}  // namespace editors
