// Picks the progress positions of a transfer worth showing: one at most
// every IntervalMs on the suite's clock (about 30 a second, as often as a
// screen shows a change), and every move to either end of the range (0 or
// the maximum) at once, so a bar always shows 100% when a file is done and
// is cleared after it. A transfer that reports every frame thus repaints its
// bar and pumps its events about 30 times a second however fast it runs;
// a transfer that stalls on one position still gets its pump every interval.
#pragma once

#include <QtGlobal>
#include <optional>

namespace publish {

class TProgressThrottle {
public:
    static constexpr qint64 IntervalMs = 33;

    explicit TProgressThrottle(qint64 maximum = 100) : maximum_(maximum) {}

    // True when `position` is to be shown now; the first position always is.
    bool Pass(qint64 position);

private:
    qint64 maximum_;
    qint64 shown_ = 0;
    std::optional<qint64> shownAt_;
};

}  // namespace publish
