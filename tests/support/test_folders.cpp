/*
 * Answers folder paths from a process-wide string, a build-time macro and the application object.
 */
#include "support/test_folders.h"

#include <QCoreApplication>

namespace testsupport {

namespace {
QString homePath;
}

void SetTestHome(const QString &path) { homePath = path; }

QString TestHome() { return homePath; }

QString FixturesDir() { return QStringLiteral(DORUN_FIXTURES_DIR); }

// Needs an existing application object.
QString ProgramDir() { return QCoreApplication::applicationDirPath(); }

}  // namespace testsupport
