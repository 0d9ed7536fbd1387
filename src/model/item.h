// Common base of the project items (regions, contents, schedules, programs,
// windows, play items, spots and periods). It carries no behaviour: items are
// plain objects, and the base only lets events name their sender and lets a
// listener find out which kind of item it was handed (dynamic_cast).
#pragma once

namespace model {

class TItem {
public:
    TItem() = default;
    TItem(const TItem &) = delete;
    TItem &operator=(const TItem &) = delete;
    virtual ~TItem() = default;
};

}  // namespace model
