// Qt WebEngine's start-up settings for the programs and tests that show web
// pages: Chromium without GPU (previews run on machines, and in tests,
// without one), and, only when the process runs as root (where Chromium's
// sandbox cannot start), without the sandbox. Call before the application
// object is made, or at least before the first web view; settings the
// environment already has are kept.
#pragma once

namespace preview {

void PrepareWebEngineEnvironment();

}  // namespace preview
