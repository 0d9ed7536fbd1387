// Percent-encoder of the request text sent in the "content" query parameter of
// the management web server, shared by the editor and the monitor.
#pragma once

#include <QByteArray>

namespace publish {

// Letters, digits, "-", "." and "_" stay; a blank becomes "+" (SpaceAsPlus) or
// "%20"; every other byte becomes "%" and two upper-case hexadecimal digits.
QByteArray UrlEncode(const QByteArray &text, bool spaceAsPlus);

}  // namespace publish
