// A terminal's status text: the sensor report the management web server
// passes on, items such as "SENSOR_DEVICE_TYPE:SANSI;SANSI_TEMPERATURE1:35".
//
// SplitStatusItems cuts a text into items by one separator as a delimited
// string list does: leading blanks and control characters
// are skipped; an item that starts with a double quote runs to its closing
// quote (two quotes inside stand for one); any other item runs to the next
// separator, blank or control character; after an item blanks are skipped
// and one separator is consumed; a separator at the very end adds an empty
// item.
//
// ParseStatusText splits the text by ";", each item by ":", keeps the items
// of exactly two parts as key and value (keys without regard to case) and
// reads the values of the sensor device kind the text names.
#pragma once

#include <QString>
#include <QStringList>

namespace monitor {

struct TStatusReadings {
    QString SensorDeviceType;
    // The Status column's text.
    QString SensorSummary;
    QString Brightness;
    QString Temperature1;
    QString Temperature2;
    QString Door1;
    QString Door2;
    QString Door3;
    QString Power1;
    QString Power2;
};

QStringList SplitStatusItems(const QString &text, QChar separator);
TStatusReadings ParseStatusText(QStringView text);

}  // namespace monitor
