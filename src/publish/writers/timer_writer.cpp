/*
 * Writes the script lines of a timer. The target moment is stored as a number in text form, which
 * DestinationDays checks before it is formatted as a date; the other values go from the item
 * straight into the script.
 */
#include "publish/writers/timer_writer.h"

#include <cmath>

#include "core/date_time_text.h"
#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

namespace {

// Day counts of 0001-01-01 and 9999-12-31, the dates a timer can name.
constexpr double kFirstDay = -693593;
// This bound is exclusive: 2958465.5 is still accepted, 2958466 is not.
constexpr double kLastDay = 2958466;

double DestinationDays(const QString &text)
{
    bool ok = false;
    const double days = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(days) && days >= kFirstDay && days < kLastDay ? days : 0;
}

}  // namespace

void TTimerWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    a.Line({{"destination",
             core::FormatDateTime(QStringLiteral("yyyy-mm-dd hh:mm:ss"), DestinationDays(item.FileName()))},
            {"content", item.InternalText()},
            {"staytime", item.StayTime()}});
    a.Line({{"fontname", item.FontName()},
            {"fontsize", item.FontSize()},
            {"fontbold", TPlayItemAttributes::BoolValue(item.FontBold())},
            {"fontitalic", TPlayItemAttributes::BoolValue(item.FontItalic())},
            {"fontcolor", TPlayItemAttributes::ColorValue(item.FontColor())}});
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
