/*
 * Describes an item's play periods in one line of text, with the words looked up in the
 * translator. A period gives its dates or "Forever", then a week or month filter if it has one,
 * then its times or "All Day". One unlimited period reads "Display Schedule: Forever, All Day".
 */
#include "workspace/play_schedule_text.h"

#include "core/date_time_text.h"
#include "model/play_item.h"
#include "platform/format_args.h"
#include "platform/translator.h"

namespace workspace {

namespace {

// Dates and times are doubles counted in days; the two helpers differ only in the format they
// apply.
QString ShortDate(double days) { return core::FormatDateTime(QString::fromLatin1(core::kShortDateFormat), days); }
QString LongTime(double days) { return core::FormatDateTime(QString::fromLatin1(core::kLongTimeFormat), days); }

}  // namespace

QString PlayScheduleText(const model::TPlayItem &item, const platform::TTranslator &tr)
{
    QString text;
    for (int i = 0; i < item.GetPeriodCount(); ++i) {
        const model::TPlayPeriodItem &period = *item.GetPeriod(i);
        // Each period adds at least its ", ", so the text is empty only before the first one and
        // no separator leads the line.
        if (!text.isEmpty())
            text += QLatin1String("; ");
        if (period.DateType() != 0)
            text += ShortDate(period.StartDate()) + QLatin1String(" - ") + ShortDate(period.StopDate());
        else
            text += tr.Lookup(QStringLiteral("Forever"), QStringLiteral("Forever"));
        // Filter type 0 adds nothing, 1 lists the week days, and any other value is taken as a
        // month filter.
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
            text += LongTime(period.StartTime()) + QLatin1String(" - ") + LongTime(period.StopTime());
        else
            text += tr.Lookup(QStringLiteral("AllDay"), QStringLiteral("All Day"));
    }
    // The heading goes on last: added earlier, it would defeat the separator test above, and an
    // item without periods would show a bare heading instead of an empty text.
    return text.isEmpty() ? text : QStringLiteral("Display Schedule: ") + text;
}

}  // namespace workspace
