/*
 * Splits a text into fields in one pass and joins fields again, quoting only those that need it.
 * Both directions share IsBlank, Quote and Comma, so a change to one of these must suit both.
 */
#include "publish/ui/upload/comma_text.h"

namespace publish {

namespace {

constexpr QChar Quote = QLatin1Char('"');
constexpr QChar Comma = QLatin1Char(',');

// Covers tab, carriage return and line feed as well as the space.
bool IsBlank(QChar c) { return c.unicode() <= 0x20; }

}  // namespace

QStringList SplitCommaText(const QString &text)
{
    QStringList fields;
    qsizetype at = 0;
    const qsizetype end = text.size();
    while (at < end) {
        const QChar c = text[at];
        if (IsBlank(c) || c == Comma) {
            ++at;
            continue;
        }
        QString field;
        if (c == Quote) {
            ++at;
            // A quote that is never closed takes the rest of the text as its field.
            while (at < end) {
                if (text[at] == Quote) {
                    // The text "a ""b""" gives the field a "b": each inner pair adds one quote,
                    // and the last single one closes the field.
                    if (at + 1 < end && text[at + 1] == Quote) {
                        field += Quote;
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text[at++];
            }
        } else {
            const qsizetype start = at;
            while (at < end && !IsBlank(text[at]) && text[at] != Comma)
                ++at;
            field = text.mid(start, at - start);
        }
        if (!field.isEmpty())
            fields << field;
    }
    return fields;
}

// An empty field is written as nothing, so a, empty, b becomes a,,b and splits into two fields.
QString JoinCommaText(const QStringList &fields)
{
    QStringList written;
    for (const QString &field : fields) {
        bool quoted = false;
        for (const QChar c : field)
            quoted = quoted || IsBlank(c) || c == Comma || c == Quote;
        if (quoted) {
            QString doubled = field;
            doubled.replace(Quote, QStringLiteral("\"\""));
            written << Quote + doubled + Quote;
        } else {
            written << field;
        }
    }
    return written.join(Comma);
}

}  // namespace publish
