/*
 * Turns the periods of a play item into one line of text in a single pass, appending to one
 * growing string. That string also tells the loop whether a separator is due.
 */
#include "workspace/play_list/play_schedule_text.h"

#include "model/play_item.h"
#include "platform/format_args.h"
#include "platform/translator.h"
#include "workspace/periods/period_range_text.h"

namespace workspace {

QString PlayScheduleText(const model::TPlayItem &item, const platform::TTranslator &tr)
{
    QString text;
    for (int i = 0; i < item.GetPeriodCount(); ++i) {
        const model::TPlayPeriodItem &period = *item.GetPeriod(i);
        // True from the second period on, because a finished period has added at least its comma.
        if (!text.isEmpty())
            text += QLatin1String("; ");
        if (period.DateType() != 0)
            text += PeriodDateRangeText(period);
        else
            text += tr.Lookup(QStringLiteral("Forever"), QStringLiteral("Forever"));
        // Type 1 selects the weekday list and any other nonzero type the month days; 0 adds
        // nothing.
        if (period.DateFilterType() == 1)
            text += QLatin1Char(' ') + platform::FormatArgs(tr.Lookup(QStringLiteral("EveryWeek"),
                                                                      QStringLiteral("Every Week: %s")),
                                                            {period.DateFilterWeek()});
        else if (period.DateFilterType() != 0)
            text += QLatin1Char(' ') + platform::FormatArgs(tr.Lookup(QStringLiteral("EveryMonth"),
                                                                      QStringLiteral("Every Month: %s")),
                                                            {period.DateFilterMonth()});
        text += QLatin1String(", ");
        if (period.TimeType() != 0)
            text += PeriodTimeRangeText(period);
        else
            text += tr.Lookup(QStringLiteral("AllDay"), QStringLiteral("All Day"));
    }
    // The prefix goes on last, as an earlier one would put "; " before the first period.
    return text.isEmpty() ? text : QStringLiteral("Display Schedule: ") + text;
}

}  // namespace workspace
