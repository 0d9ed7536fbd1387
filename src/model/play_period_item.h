// A display period of a play item. Owned by the play item; stored in the
// "playperiod" table and in "playperiod" elements. (The play-period setting
// document of the terminal settings is an unrelated class of the same name.)
#pragma once

#include "model/custom_period_item.h"

namespace model {

class TPlayPeriodItem : public TCustomPeriodItem {
public:
    TPlayPeriodItem() = default;
    // Copies the nine values; fires nothing.
    void Assign(const TPlayPeriodItem &source) { AssignValues(source); }
    // True when all nine values are equal (texts case-sensitively, dates and
    // times as floating-point numbers).
    bool SameAs(const TPlayPeriodItem &other) const { return SameValues(other); }
};

}  // namespace model
