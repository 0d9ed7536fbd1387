// The clock's drawing utility: expands the clock placeholders of a template
// and draws the analog dial (dots, the two dial texts, the hands).
//
// Placeholders, replaced in this order, every occurrence, case-sensitive:
// %year% (2026), %YEAR% (26), %month% (7), %MONTH% (07), %day%, %DAY%,
// %week%, %WEEK% (the words "Monday" ... "Sunday" and "MON" ... "SUN"),
// %week:en%, %WEEK:en%, %week:zh_CN%, %WEEK:zh_CN% (the same keys followed
// by ":en" or ":zh_CN"), %hour%, %HOUR%, %minute%, %second%, %ap%, %ap:en%,
// %ap:zh_CN% ("AM" / "PM" and their keyed forms). The words come from the
// translator (section "TLedClockUtility") with the English word as default.
// After the weekday replacements a text holding %ap%, %ap:en% or %ap:zh_CN%
// is in 12-hour mode: %hour% is then 1 to 12 without a leading zero, else
// two digits; %HOUR% is that hour without a leading zero. A template of
// blanks only comes back unchanged.
//
// Dial geometry, on a surface of width x height (R rounds halves to even, /
// truncates): centre (width / 2, height / 2), Radius = min(width / 2,
// height / 2) - 10; a point at distance r along angle b is (CenterX +
// R(sin b x r), CenterY - R(cos b x r)). 60 dots (every fifth 7 pixels wide,
// the others 3), the texts above and below the centre at half the radius,
// the hour hand (R(0.4 Radius), sides 4, tail 3) stepping every ten minutes,
// the minute hand (R(0.6 Radius), sides 2, tail 7) every ten seconds, and the
// second hand, a line of R(0.8 Radius), when shown. Shapes are drawn without
// antialiasing. Interface thread only.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/translator.h"

class QPainter;

namespace preview {

class TLedClockUtility {
public:
    TLedClockUtility();

    QString ExpandPlaceholders(const QString &Source, double Time) const;

    void SetTime(double Time) { NeedleTime = Time; }
    void DrawAnalogClock(QPainter &Painter, int Width, int Height);

    void SetFaceSize(int Width, int Height);
    void DrawGraduation(QPainter &Painter) const;
    void DrawTexts(QPainter &Painter) const;
    void DrawNeedles(QPainter &Painter) const;

    // The point at Distance along Angle from the centre.
    QPoint PointAt(double Angle, int Distance) const;

    qint32 GraduationColor;
    qint32 HourNeedleColor;
    qint32 MinuteNeedleColor;
    qint32 SecondNeedleColor;
    bool ShowSecondNeedle = false;
    QString Text1Text, Text2Text;
    QFont Text1Font, Text2Font;
    qint32 Text1Color, Text2Color;
    int CenterX = 0, CenterY = 0, Radius = 0;
    double NeedleTime = 0;

private:
    platform::TTranslator Translator_;
};

}  // namespace preview
