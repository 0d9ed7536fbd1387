// Format for texts that come from language files
// ("Window %s (%d,%d,%d,%d)"): each "%s" or "%d", in order, takes the next
// argument text, "%%" stands for "%", and any other "%" stays as it is. A
// translated text with more specifiers than arguments gets empty texts for
// the missing ones, so no translation can read past its arguments.
//
// The arguments are views: a caller may pass numbers written into buffers
// of its own (LatinNumber), so filling a text costs one allocation.
#pragma once

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QString>

#include <initializer_list>

namespace platform {

QString FormatArgs(const QString &format, std::initializer_list<QAnyStringView> args);

// A decimal integer written into `buffer`, which must outlive the view.
struct TNumberBuffer {
    char digits[12];
};
QLatin1StringView LatinNumber(TNumberBuffer &buffer, int value);

}  // namespace platform
