#include "status_text.h"

#include <QHash>

namespace monitor {

namespace {

bool IsBlank(QChar c) { return c.unicode() <= ' '; }

// The quoted item starting at text[at] (a quote); at moves past its closing quote.
QString QuotedItem(const QString &text, qsizetype &at)
{
    QString item;
    ++at;
    while (at < text.size()) {
        const QChar c = text[at++];
        if (c != QLatin1Char('"')) {
            item += c;
        } else if (at < text.size() && text[at] == QLatin1Char('"')) {
            item += c;
            ++at;
        } else {
            break;
        }
    }
    return item;
}

const QString Separator = QStringLiteral("  ;  ");

}  // namespace

QStringList SplitStatusItems(const QString &text, QChar separator)
{
    QStringList items;
    qsizetype at = 0;
    const qsizetype end = text.size();
    while (at < end && IsBlank(text[at]))
        ++at;
    while (at < end) {
        if (text[at] == QLatin1Char('"')) {
            items << QuotedItem(text, at);
        } else {
            const qsizetype start = at;
            while (at < end && !IsBlank(text[at]) && text[at] != separator)
                ++at;
            items << text.mid(start, at - start);
        }
        while (at < end && IsBlank(text[at]))
            ++at;
        if (at < end && text[at] == separator) {
            if (at + 1 == end)
                items << QString();
            ++at;
            while (at < end && IsBlank(text[at]))
                ++at;
        }
    }
    return items;
}

TStatusReadings ParseStatusText(const QString &text)
{
    QHash<QString, QString> values;
    for (const QString &item : SplitStatusItems(text, QLatin1Char(';'))) {
        const QStringList parts = SplitStatusItems(item, QLatin1Char(':'));
        if (parts.size() == 2)
            values.insert(parts[0].toUpper(), parts[1]);
    }
    TStatusReadings r;
    const auto value = [&](const char *key) { return values.value(QString::fromLatin1(key)); };
    const auto deviceType = values.constFind(QStringLiteral("SENSOR_DEVICE_TYPE"));
    if (deviceType == values.constEnd())
        return r;
    r.SensorDeviceType = *deviceType;
    if (r.SensorDeviceType == QLatin1String("VQD01") || r.SensorDeviceType == QLatin1String("VQD05")) {
        const QString prefix = r.SensorDeviceType;
        r.Temperature1 = values.value(prefix + QStringLiteral("_TEMPERATURE"));
        r.Brightness = values.value(prefix + QStringLiteral("_BRIGHTNESS"));
        r.SensorSummary = QStringLiteral("Temperature: ") + r.Temperature1 + Separator + QStringLiteral("Brightness: ") +
                          r.Brightness;
    } else if (r.SensorDeviceType == QLatin1String("SANSI")) {
        r.Temperature1 = value("SANSI_TEMPERATURE1");
        r.Temperature2 = value("SANSI_TEMPERATURE2");
        r.Brightness = value("SANSI_BRIGHTNESS");
        r.Door1 = value("SANSI_DOOR_STATUS1");
        r.Door2 = value("SANSI_DOOR_STATUS2");
        r.Door3 = value("SANSI_DOOR_STATUS3");
        r.Power1 = value("SANSI_POWER_STATUS1");
        r.Power2 = value("SANSI_POWER_STATUS2");
        r.SensorSummary = QStringList{QStringLiteral("Temperature1: ") + r.Temperature1,
                                      QStringLiteral("Temperature2: ") + r.Temperature2,
                                      QStringLiteral("Brightness: ") + r.Brightness,
                                      QStringLiteral("Door1: ") + r.Door1,
                                      QStringLiteral("Door2: ") + r.Door2,
                                      QStringLiteral("Door3: ") + r.Door3,
                                      QStringLiteral("Power1: ") + r.Power1,
                                      QStringLiteral("Power2: ") + r.Power2}
                              .join(Separator);
    }
    return r;
}

}  // namespace monitor
