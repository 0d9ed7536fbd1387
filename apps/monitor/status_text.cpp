#include "status_text.h"

#include <QStringBuilder>
#include <array>

namespace monitor {

namespace {

bool IsBlank(QChar c) { return c.unicode() <= ' '; }

// Hands each item of the text to `visit` as a view, valid during the call:
// a quoted item without doubled quotes is viewed in place, one with them is
// unescaped into `scratch`. A poll reads a status text per terminal, so no
// item is copied unless a caller keeps it.
template <typename Visit>
void ForEachStatusItem(QStringView text, QChar separator, QString &scratch, Visit visit)
{
    qsizetype at = 0;
    const qsizetype end = text.size();
    while (at < end && IsBlank(text[at]))
        ++at;
    while (at < end) {
        if (text[at] == QLatin1Char('"')) {
            // Runs to its closing quote; two quotes inside stand for one.
            const qsizetype start = ++at;
            bool doubled = false;
            while (at < end) {
                if (text[at] != QLatin1Char('"')) {
                    ++at;
                } else if (at + 1 < end && text[at + 1] == QLatin1Char('"')) {
                    doubled = true;
                    at += 2;
                } else {
                    break;
                }
            }
            const QStringView quoted = text.sliced(start, at - start);
            if (at < end)
                ++at;
            if (doubled) {
                scratch = quoted.toString();
                scratch.replace(QStringLiteral("\"\""), QStringLiteral("\""));
                visit(QStringView(scratch));
            } else {
                visit(quoted);
            }
        } else {
            const qsizetype start = at;
            while (at < end && !IsBlank(text[at]) && text[at] != separator)
                ++at;
            visit(text.sliced(start, at - start));
        }
        while (at < end && IsBlank(text[at]))
            ++at;
        if (at < end && text[at] == separator) {
            if (at + 1 == end)
                visit(QStringView());
            ++at;
            while (at < end && IsBlank(text[at]))
                ++at;
        }
    }
}

// The keys read, upper case, and the slot of each key's value.
enum EKey {
    DeviceTypeKey,
    Vqd01Temperature,
    Vqd01Brightness,
    Vqd05Temperature,
    Vqd05Brightness,
    SansiTemperature1,
    SansiTemperature2,
    SansiBrightness,
    SansiDoor1,
    SansiDoor2,
    SansiDoor3,
    SansiPower1,
    SansiPower2,
    KeyCount
};

constexpr std::array<const char *, KeyCount> Keys{
    "SENSOR_DEVICE_TYPE", "VQD01_TEMPERATURE",  "VQD01_BRIGHTNESS",   "VQD05_TEMPERATURE",  "VQD05_BRIGHTNESS",
    "SANSI_TEMPERATURE1", "SANSI_TEMPERATURE2", "SANSI_BRIGHTNESS",   "SANSI_DOOR_STATUS1", "SANSI_DOOR_STATUS2",
    "SANSI_DOOR_STATUS3", "SANSI_POWER_STATUS1", "SANSI_POWER_STATUS2"};

// True when the ASCII key's upper case is the name.
bool AsciiUpperIs(QStringView key, QLatin1StringView name)
{
    if (key.size() != name.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        char16_t c = key[i].unicode();
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
        if (c != char16_t(name[i].unicode()))
            return false;
    }
    return true;
}

// The slot of a key compared as its upper case, or -1 for a key not read.
int KeySlot(QStringView key)
{
    bool ascii = true;
    for (const QChar c : key)
        ascii = ascii && c.unicode() < 0x80;
    // Outside ASCII the upper case may differ in length, or fall into ASCII.
    const QString upper = ascii ? QString() : key.toString().toUpper();
    for (int slot = 0; slot < KeyCount; ++slot) {
        const QLatin1StringView name(Keys[size_t(slot)]);
        if (ascii ? AsciiUpperIs(key, name) : upper == name)
            return slot;
    }
    return -1;
}

const QString Separator = QStringLiteral("  ;  ");

}  // namespace

QStringList SplitStatusItems(const QString &text, QChar separator)
{
    QStringList items;
    QString scratch;
    ForEachStatusItem(text, separator, scratch, [&](QStringView item) { items << item.toString(); });
    return items;
}

TStatusReadings ParseStatusText(QStringView text)
{
    // Like a key-to-value table: an item of exactly two parts sets its key's
    // value, a later item of the same key wins.
    std::array<QString, KeyCount> values;
    QString itemScratch;
    QString partScratch;
    ForEachStatusItem(text, QLatin1Char(';'), itemScratch, [&](QStringView item) {
        int parts = 0;
        int slot = -1;
        QString value;
        ForEachStatusItem(item, QLatin1Char(':'), partScratch, [&](QStringView part) {
            if (++parts == 1)
                slot = KeySlot(part);
            else if (parts == 2 && slot >= 0)
                value = part.toString();
        });
        if (parts == 2 && slot >= 0)
            values[size_t(slot)] = value;
    });
    TStatusReadings r;
    r.SensorDeviceType = values[DeviceTypeKey];
    if (r.SensorDeviceType == QLatin1String("VQD01") || r.SensorDeviceType == QLatin1String("VQD05")) {
        const bool first = r.SensorDeviceType == QLatin1String("VQD01");
        r.Temperature1 = values[first ? Vqd01Temperature : Vqd05Temperature];
        r.Brightness = values[first ? Vqd01Brightness : Vqd05Brightness];
        r.SensorSummary = u"Temperature: " % r.Temperature1 % Separator % u"Brightness: " % r.Brightness;
    } else if (r.SensorDeviceType == QLatin1String("SANSI")) {
        r.Temperature1 = values[SansiTemperature1];
        r.Temperature2 = values[SansiTemperature2];
        r.Brightness = values[SansiBrightness];
        r.Door1 = values[SansiDoor1];
        r.Door2 = values[SansiDoor2];
        r.Door3 = values[SansiDoor3];
        r.Power1 = values[SansiPower1];
        r.Power2 = values[SansiPower2];
        // One allocation for the whole text.
        r.SensorSummary = u"Temperature1: " % r.Temperature1 % Separator % u"Temperature2: " % r.Temperature2 %
                          Separator % u"Brightness: " % r.Brightness % Separator % u"Door1: " % r.Door1 % Separator %
                          u"Door2: " % r.Door2 % Separator % u"Door3: " % r.Door3 % Separator % u"Power1: " %
                          r.Power1 % Separator % u"Power2: " % r.Power2;
    }
    return r;
}

}  // namespace monitor
