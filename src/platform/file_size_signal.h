// IgnoreFileSizeSignal: every program calls it first thing in main. A write
// past the process's file-size limit then fails with EFBIG ("File too
// large"), which the writer reports like any other write error, instead of
// the system ending the program silently with SIGXFSZ.
#pragma once

namespace platform {

void IgnoreFileSizeSignal();

}  // namespace platform
