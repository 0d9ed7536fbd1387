// A period of a schedule (TScriptItem): when its programs may play. Owned by
// the schedule; stored in the "period" table and in "period" elements.
#pragma once

#include "model/custom_period_item.h"

namespace model {

class TPeriodItem : public TCustomPeriodItem {
public:
    TPeriodItem() = default;
    // Copies the nine values; fires nothing.
    void Assign(const TPeriodItem &source) { AssignValues(source); }
};

}  // namespace model
