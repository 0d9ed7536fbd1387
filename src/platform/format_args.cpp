/*
 * Fills a text in one pass from left to right, so a "%s" inside an argument is copied as it is and
 * takes no further argument.
 */
#include "platform/format_args.h"

#include <charconv>

namespace platform {

namespace {

void Append(QString &result, QAnyStringView text)
{
    text.visit([&result](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>)
            result += QString::fromUtf8(view.data(), view.size());
        else
            result += view;
    });
}

}  // namespace

QString FormatArgs(const QString &format, std::initializer_list<QAnyStringView> args)
{
    QString result;
    // An upper bound: a UTF-8 argument counts in bytes, which are never fewer than its UTF-16
    // units.
    qsizetype size = format.size();
    for (QAnyStringView arg : args)
        size += arg.size();
    result.reserve(size);
    const QAnyStringView *next = args.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A "%" at the very end gets a null character here and is kept.
        const QChar spec = i + 1 < format.size() ? format.at(i + 1) : QChar();
        if (c != u'%' || (spec != u's' && spec != u'd' && spec != u'%')) {
            result += c;
            continue;
        }
        ++i;
        if (spec == u'%')
            result += u'%';
        else if (next != args.end())
            Append(result, *next++);
    }
    return result;
}

// With a 32-bit int the longest text, "-2147483648", has 11 characters and fits. No terminating
// zero is written.
QLatin1StringView LatinNumber(TNumberBuffer &buffer, int value)
{
    const std::to_chars_result written = std::to_chars(buffer.digits, buffer.digits + sizeof buffer.digits, value);
    return QLatin1StringView(buffer.digits, written.ptr - buffer.digits);
}

}  // namespace platform
