/*
 * Composes the display strings of region, window and schedule nodes from the model's values
 * without changing the model. A schedule's text is built in layers: weekday digits become names, a
 * period combines its date parts with its time, and the periods are joined before any priority is
 * added. Most wording is looked up in the translator by key along with an English text, while
 * weekday names and punctuation are fixed here.
 */
#include "workspace/tree/project_tree_texts.h"

#include "model/region_item.h"
#include "platform/format_args.h"
#include "platform/translator.h"
#include "workspace/periods/period_range_text.h"
#include "workspace/tree/tree_node_path.h"

#include <QStringList>
#include <array>

namespace workspace {

namespace {

// Tests for the digits 1 to 7 in turn, so the result is in week order and without repeats however
// the filter is stored: "531" gives "MON,WED,FRI". An empty filter gives an empty text.
QString WeekFilterText(const QString &week)
{
    static const std::array<const char *, 7> names{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    QStringList days;
    for (int day = 0; day < 7; ++day)
        if (week.contains(QChar(u'1' + day)))
            days << QLatin1String(names[day]);
    return days.join(u',');
}

// With no date range, week filter "67" and no time range, the English text is "Every Week:
// SAT,SUN, All Day".
QString PeriodText(const model::TPeriodItem &period, const platform::TTranslator &translator)
{
    QStringList dateParts;
    if (period.DateType() != 0)
        dateParts << PeriodDateRangeText(period);
    if (period.DateFilterType() == 1)
        dateParts << platform::FormatArgs(translator.Lookup(QStringLiteral("EveryWeek"), QStringLiteral("Every Week: %s")),
                                          {WeekFilterText(period.DateFilterWeek())});
    else if (period.DateFilterType() >= 2)
        dateParts << platform::FormatArgs(translator.Lookup(QStringLiteral("EveryMonth"), QStringLiteral("Every Month: %s")),
                                          {period.DateFilterMonth()});

    const QString time = period.TimeType() != 0
                             ? PeriodTimeRangeText(period)
                             : translator.Lookup(QStringLiteral("AllDay"), QStringLiteral("All Day"));
    // Without any date part the time stands alone, which avoids a leading comma.
    if (dateParts.isEmpty())
        return time;
    return dateParts.join(u' ') + QStringLiteral(", ") + time;
}

// Priority 3 has no name because ScheduleNodeText adds no suffix for it. Any other unlisted value
// gives an empty name, so 9 would show as " (Priority:)".
QString PriorityName(int priority, const platform::TTranslator &translator)
{
    switch (priority) {
    case 1:
        return translator.Lookup(QStringLiteral("Highest"), QStringLiteral("Highest"));
    case 2:
        return translator.Lookup(QStringLiteral("High"), QStringLiteral("High"));
    case 4:
        return translator.Lookup(QStringLiteral("Low"), QStringLiteral("Low"));
    case 5:
        return translator.Lookup(QStringLiteral("Lowest"), QStringLiteral("Lowest"));
    default:
        return QString();
    }
}

}  // namespace

QString RegionNodeText(const model::TRegionItem &region)
{
    QString text = region.RegionName() + u':' + region.RegionCode();
    if (!region.UseParentScreenSettings())
        text += QStringLiteral(" (%1x%2)").arg(region.ScreenWidth()).arg(region.ScreenHeight());
    return text;
}

QString WindowNodeText(const model::TWindowItem &window, int index, const platform::TTranslator &translator)
{
    // A project tree holds ten thousand of these: one allocation each.
    const QChar letter = WindowLetter(index);
    platform::TNumberBuffer left, top, right, bottom;
    // The view of the letter refers to the local variable and owns nothing, so the letter must
    // stay alive until the call has returned. Each edge has a number buffer of its own.
    return platform::FormatArgs(
        translator.Lookup(QStringLiteral("Window"), QStringLiteral("Window %s (%d,%d,%d,%d)")),
        {QStringView(&letter, 1), platform::LatinNumber(left, window.Left()), platform::LatinNumber(top, window.Top()),
         platform::LatinNumber(right, window.Right()), platform::LatinNumber(bottom, window.Bottom())});
}

// A script without periods gives an empty text, followed by the priority suffix if there is one.
QString ScheduleNodeText(const model::TScriptItem &script, const platform::TTranslator &translator)
{
    QStringList periods;
    for (int i = 0; i < script.GetPeriodCount(); ++i)
        periods << PeriodText(*script.GetPeriod(i), translator);
    QString text = periods.join(u';');
    if (script.Priority() != 3)
        text += QStringLiteral(" (") + translator.Lookup(QStringLiteral("Priority"), QStringLiteral("Priority:")) +
                PriorityName(script.Priority(), translator) + u')';
    return text;
}

}  // namespace workspace
