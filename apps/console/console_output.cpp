/*
 * Writes the text's UTF-8 bytes by count, so an embedded null character does not end the line.
 */
#include "console_output.h"

#include <cstdio>

namespace console {

void WriteLine(const QString &Text)
{
    const QByteArray bytes = Text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace console
