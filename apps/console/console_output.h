// The console's report: lines on standard output, UTF-8, each flushed at
// once so that a caller reading the pipe sees every step as it happens.
#pragma once

#include <QString>

namespace console {

void WriteLine(const QString &Text);

}  // namespace console
