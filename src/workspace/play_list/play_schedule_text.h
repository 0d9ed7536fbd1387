// The display schedule of a play item in words, as its play-list tile shows
// it: for each period in order, the date range in the short date format (or
// "Forever"), the weekday filter as stored ("Every Week: 1,3,5") or the
// month-day filter, ", ", and the time range in the long time format (or
// "All Day"); periods joined by "; ". The whole is preceded by
// "Display Schedule: "; an item without periods gives an empty text. The
// words come from the translator (keys "Forever", "EveryWeek", "EveryMonth",
// "AllDay").
#pragma once

#include <QString>

namespace model {
class TPlayItem;
}

namespace platform {
class TTranslator;
}

namespace workspace {

QString PlayScheduleText(const model::TPlayItem &item, const platform::TTranslator &translator);

}  // namespace workspace
