/*
 * Turns a clock time into text or into an analog dial. The caller sets the public colours, fonts
 * and texts and gives the time through SetTime; DrawAnalogClock then fixes the centre and radius
 * and paints dots, texts and hands in that order. Everything on the dial is placed through the
 * shared centre and radius, so SetFaceSize must come before any single drawing step. The dial
 * texts run through ExpandPlaceholders with the same time as the hands.
 */
#include "preview/drawn/led_clock_utility.h"

#include <QPainter>
#include <QPolygon>

#include <array>
#include <cmath>

#include "core/date_time_text.h"
#include "render/color_value.h"
#include "render/draw_text.h"

namespace preview {

namespace {

// Monday comes first to match QDate::dayOfWeek() less one. The words also serve as translator
// keys, so changing one changes the lookup.
const std::array<const char *, 7> kWeekdays = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};
const std::array<const char *, 7> kShortWeekdays = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

QString TwoDigits(int value) { return QString::number(value).rightJustified(2, u'0'); }

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int R(double value) { return int(core::RoundHalfEven(value)); }

}  // namespace

// The dial before a clock's settings are read: the second hand black and the
// texts red, where a missing key of the settings (model::clocksettings)
// gives a red hand and white texts.
TLedClockUtility::TLedClockUtility()
    : GraduationColor(render::ColorToValue(Qt::white)),
      HourNeedleColor(render::ColorToValue(QColor(150, 0, 0))),
      MinuteNeedleColor(render::ColorToValue(QColor(200, 0, 0))),
      SecondNeedleColor(render::ColorToValue(Qt::black)),
      Text1Color(render::ColorToValue(Qt::red)),
      Text2Color(render::ColorToValue(Qt::red)),
      Translator_(QStringLiteral("TLedClockUtility"))
{
    Text1Font = render::TDrawText::Font(QStringLiteral("Arial"), 12, 100);
    Text2Font = Text1Font;
}

// The replacements run one after another on the same string, so a placeholder inside a translated
// word is expanded by the later steps. Their order is therefore part of the result.
QString TLedClockUtility::ExpandPlaceholders(const QString &Source, double Time) const
{
    if (Source.trimmed().isEmpty())
        return Source;
    const QDateTime when = core::DaysToDateTime(Time);
    const QDate date = when.date();
    const QTime time = when.time();
    const int weekday = date.dayOfWeek() - 1;
    const QString word = QString::fromLatin1(kWeekdays[weekday]);
    const QString shortWord = QString::fromLatin1(kShortWeekdays[weekday]);
    const auto look = [this](const QString &key, const QString &english) { return Translator_.Lookup(key, english); };

    QString text = Source;
    const auto put = [&text](const char *placeholder, const QString &value) {
        // Case has to count, because %month% and %MONTH% differ only in case and give 7 and 07.
        text.replace(QLatin1String(placeholder), value, Qt::CaseSensitive);
    };
    const QString year = QString::number(date.year());
    put("%year%", year);
    put("%YEAR%", year.mid(2, 2));
    put("%month%", QString::number(date.month()));
    put("%MONTH%", TwoDigits(date.month()));
    put("%day%", QString::number(date.day()));
    put("%DAY%", TwoDigits(date.day()));
    put("%week%", look(word, word));
    put("%WEEK%", look(shortWord, shortWord));
    // The language suffix belongs to the key only. Without a translation for "Monday:en" the plain
    // word "Monday" is shown, not the key.
    put("%week:en%", look(word + ":en", word));
    put("%WEEK:en%", look(shortWord + ":en", shortWord));
    put("%week:zh_CN%", look(word + ":zh_CN", word));
    put("%WEEK:zh_CN%", look(shortWord + ":zh_CN", shortWord));

    // The mode is read from the markers themselves, so this test must run before they are replaced
    // at the end.
    const bool twelveHour = text.contains(QLatin1String("%ap%")) || text.contains(QLatin1String("%ap:en%")) ||
                            text.contains(QLatin1String("%ap:zh_CN%"));
    const int hour = time.hour();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int dialHour = hour % 12 == 0 ? 12 : hour % 12;
    // At nine in the evening both hour placeholders give 9 in 12-hour mode and 21 otherwise. At
    // nine in the morning without a marker, %hour% gives 09 and %HOUR% gives 9.
    put("%hour%", twelveHour ? QString::number(dialHour) : TwoDigits(hour));
    put("%HOUR%", QString::number(twelveHour ? dialHour : hour));
    put("%minute%", TwoDigits(time.minute()));
    put("%second%", TwoDigits(time.second()));
    const QString half = hour >= 12 ? QStringLiteral("PM") : QStringLiteral("AM");
    put("%ap%", look(half, half));
    put("%ap:en%", look(half + ":en", half));
    put("%ap:zh_CN%", look(half + ":zh_CN", half));
    return text;
}

void TLedClockUtility::DrawAnalogClock(QPainter &Painter, int Width, int Height)
{
    // The steps below read the centre and radius set here. The hands come last and so lie over the
    // dots and texts.
    SetFaceSize(Width, Height);
    DrawGraduation(Painter);
    DrawTexts(Painter);
    DrawNeedles(Painter);
}

// A 300 x 200 surface gives the centre (150, 100) and radius 90, the ten pixels being a margin for
// the dots.
void TLedClockUtility::SetFaceSize(int Width, int Height)
{
    CenterX = Width / 2;
    CenterY = Height / 2;
    Radius = std::min(Width / 2, Height / 2) - 10;
}

// Angles are radians clockwise from twelve o'clock: 0 points straight up and a quarter turn points
// right. The cosine is subtracted because y grows downwards.
QPoint TLedClockUtility::PointAt(double Angle, int Distance) const
{
    return QPoint(CenterX + R(std::sin(Angle) * Distance), CenterY - R(std::cos(Angle) * Distance));
}

void TLedClockUtility::DrawGraduation(QPainter &Painter) const
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(render::ColorFromValue(GraduationColor));
    for (int i = 0; i < 60; ++i) {
        // Dots are six degrees apart, so dot 15 sits at three o'clock.
        const QPoint p = PointAt(i * M_PI / 30, Radius);
        // The odd width of 2 x half + 1 centres the dot exactly on its point.
        const int half = i % 5 == 0 ? 3 : 1;
        Painter.drawEllipse(QRect(p.x() - half, p.y() - half, 2 * half + 1, 2 * half + 1));
    }
    Painter.restore();
}

void TLedClockUtility::DrawTexts(QPainter &Painter) const
{
    const double now = NeedleTime;
    const auto draw = [&](const QString &templ, const QFont &font, qint32 color, bool above) {
        if (templ.isEmpty())
            return;
        const render::TDrawText text(ExpandPlaceholders(templ, now), font, 0, render::TDrawText::dtSingleLine);
        const int left = CenterX - text.Width() / 2;
        // The upper text hangs from its line and the lower one stands on its line. With centre 100
        // and radius 90, the first starts at 55 and a second text 20 high starts at 125 and ends
        // at 145.
        const int top = above ? CenterY - Radius / 2 : CenterY + Radius / 2 - text.Height();
        Painter.setPen(render::ColorFromValue(color));
        text.Draw(Painter, QRect(left, top, text.Width() + 1, text.Height()));
    };
    draw(Text1Text, Text1Font, Text1Color, true);
    draw(Text2Text, Text2Font, Text2Color, false);
}

void TLedClockUtility::DrawNeedles(QPainter &Painter) const
{
    const QTime time = core::DaysToDateTime(NeedleTime).time();
    const int h = time.hour() % 12;
    const int m = time.minute();
    const int s = time.second();
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // Each hand is a filled four-cornered shape: the tip, a corner a quarter turn clockwise, the
    // tail opposite the tip, and the other side corner. Side and tail are distances from the
    // centre.
    const auto hand = [&](double a, int length, int side, int tail, qint32 color) {
        const QColor c = render::ColorFromValue(color);
        Painter.setPen(c);
        Painter.setBrush(c);
        const QPolygon polygon({PointAt(a, length), PointAt(a + M_PI / 2, side), PointAt(a + M_PI, tail),
                                PointAt(a + 3 * M_PI / 2, side)});
        Painter.drawPolygon(polygon);
    };
    hand(h * M_PI / 6 + (m / 10) * M_PI / 30, R(Radius * 0.4), 4, 3, HourNeedleColor);
    // The integer division makes the hand move in one-degree steps every ten seconds. At 15
    // minutes and 30 seconds it stands at 90 + 3 = 93 degrees.
    hand(m * M_PI / 30 + (s / 10) * M_PI / 180, R(Radius * 0.6), 2, 7, MinuteNeedleColor);
    if (ShowSecondNeedle) {
        Painter.setPen(render::ColorFromValue(SecondNeedleColor));
        Painter.drawLine(PointAt(s * M_PI / 30, R(Radius * 0.8)), QPoint(CenterX, CenterY));
    }
    Painter.restore();
}

}  // namespace preview
