// A period's date and time ranges as the editor's views write them: the
// start and the stop joined by " - ", dates in the short date format
// ("2024/01/31 - 2024/02/29"), times in the long time format ("08:00:00 -
// 17:00:00"). Each view decides when a period shows its range.
#pragma once

#include <QString>

namespace model {
class TCustomPeriodItem;
}

namespace workspace {

QString PeriodDateRangeText(const model::TCustomPeriodItem &period);
QString PeriodTimeRangeText(const model::TCustomPeriodItem &period);

}  // namespace workspace
