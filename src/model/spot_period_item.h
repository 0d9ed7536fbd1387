// A display period of a spot. Owned by the spot; stored in the "spotperiod"
// table and in "spotperiod" elements.
#pragma once

#include "model/custom_period_item.h"

namespace model {

class TSpotPeriodItem : public TCustomPeriodItem {
public:
    TSpotPeriodItem() = default;
    // Copies the nine values; fires nothing.
    void Assign(const TSpotPeriodItem &source) { AssignValues(source); }
};

}  // namespace model
