// Shared main of every test program: each test process gets a fresh home,
// data and runtime folder of its own, and the offscreen platform, so no test
// touches a real user's files or programs or needs a display.
//
// The application object is the smallest one the program's folder needs,
// chosen when the main is built (see dorun_tests): a QCoreApplication for
// the headless folders, a QGuiApplication for those that draw (fonts,
// pictures), a QApplication only for the folders of windows.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#if defined(DORUN_TEST_WIDGETS)
#include <QApplication>
using TTestApplication = QApplication;
#elif defined(DORUN_TEST_GUI)
#include <QGuiApplication>
using TTestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TTestApplication = QCoreApplication;
#endif

#include "support/test_folders.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (home.path() + "/.cache").toUtf8());
    qputenv("TMPDIR", home.path().toUtf8());
    // Single-instance locks and sockets, and the session bus a test unsets
    // the address of, are looked for here: never those of the user's own
    // programs. The folder is the user's alone, as a runtime folder must be.
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    testing::InitGoogleTest(&argc, argv);
    TTestApplication app(argc, argv);
    testsupport::SetTestHome(home.path());
    return RUN_ALL_TESTS();
}
