#include "status_text.h"

#include <QStringBuilder>
#include <array>
#include <cstring>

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

// True when the text holds no quote, blank or control character. Its items
// are then exactly the pieces between separators (none for an empty text),
// found without the character-by-character walk.
bool IsPlain(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() <= ' ' || c == QLatin1Char('"'))
            return false;
    return true;
}

template <typename Visit>
void ForEachItem(QStringView text, QChar separator, bool plain, QString &scratch, Visit visit)
{
    if (!plain) {
        ForEachStatusItem(text, separator, scratch, visit);
        return;
    }
    if (text.isEmpty())
        return;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at)
        if (text[at] == separator) {
            visit(text.sliced(start, at - start));
            start = at + 1;
        }
    visit(text.sliced(start));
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

constexpr std::array<QLatin1StringView, KeyCount> Keys{
    QLatin1StringView("SENSOR_DEVICE_TYPE"),  QLatin1StringView("VQD01_TEMPERATURE"),
    QLatin1StringView("VQD01_BRIGHTNESS"),    QLatin1StringView("VQD05_TEMPERATURE"),
    QLatin1StringView("VQD05_BRIGHTNESS"),    QLatin1StringView("SANSI_TEMPERATURE1"),
    QLatin1StringView("SANSI_TEMPERATURE2"),  QLatin1StringView("SANSI_BRIGHTNESS"),
    QLatin1StringView("SANSI_DOOR_STATUS1"),  QLatin1StringView("SANSI_DOOR_STATUS2"),
    QLatin1StringView("SANSI_DOOR_STATUS3"),  QLatin1StringView("SANSI_POWER_STATUS1"),
    QLatin1StringView("SANSI_POWER_STATUS2")};

constexpr qsizetype LongestKey = 19;

// The slot of a key compared as its upper case, or -1 for a key not read.
int KeySlot(QStringView key)
{
    std::array<char, LongestKey> upper;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        if (c >= 0x80) {
            // Outside ASCII the upper case may differ in length, or fall into ASCII.
            const QString wide = key.toString().toUpper();
            for (int slot = 0; slot < KeyCount; ++slot)
                if (wide == Keys[size_t(slot)])
                    return slot;
            return -1;
        }
        if (i < LongestKey)
            upper[size_t(i)] = char(c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c);
    }
    if (key.size() > LongestKey)
        return -1;
    for (int slot = 0; slot < KeyCount; ++slot) {
        const QLatin1StringView name = Keys[size_t(slot)];
        if (name.size() == key.size() && std::memcmp(name.data(), upper.data(), size_t(key.size())) == 0)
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
    ForEachItem(text, separator, IsPlain(text), scratch, [&](QStringView item) { items << item.toString(); });
    return items;
}

TStatusReadings ParseStatusText(QStringView text)
{
    // Like a key-to-value table: an item of exactly two parts sets its key's
    // value, a later item of the same key wins.
    std::array<QString, KeyCount> values;
    QString itemScratch;
    QString partScratch;
    // The items of a plain text are plain.
    const bool plain = IsPlain(text);
    ForEachItem(text, QLatin1Char(';'), plain, itemScratch, [&](QStringView item) {
        int parts = 0;
        int slot = -1;
        QString value;
        ForEachItem(item, QLatin1Char(':'), plain, partScratch, [&](QStringView part) {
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
