// Media files that ffmpeg makes for a test. RunFfmpeg runs
// `ffmpeg -v error -y <arguments>` to its end (two minutes at most) and fails
// the test, with ffmpeg's errors, when it does not finish or does not end
// with 0.
#pragma once

#include <QStringList>

namespace testsupport {

void RunFfmpeg(const QStringList &arguments);

}  // namespace testsupport
