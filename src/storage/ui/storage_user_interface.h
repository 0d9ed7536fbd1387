// The storage engine's pieces that need Qt: InstallStorageUserInterface
// makes every database created afterwards flush through a QTimer
// (TKeelQtFlushTimer, on threads that run a Qt event loop; other threads
// keep the engine's manual timer) and ask for missing passwords with
// TKeelDBLoginForm. The program calls it once at start, on the interface
// thread, before it opens any database.
#pragma once

namespace storage {

void InstallStorageUserInterface();

}  // namespace storage
