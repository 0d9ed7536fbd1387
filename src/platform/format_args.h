// The original platform's Format for texts that come from language files
// ("Window %s (%d,%d,%d,%d)"): each "%s" or "%d", in order, takes the next
// argument text, "%%" stands for "%", and any other "%" stays as it is. A
// translated text with more specifiers than arguments gets empty texts for
// the missing ones, so no translation can read past its arguments.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

QString FormatArgs(const QString &format, const QStringList &args);

}  // namespace platform
