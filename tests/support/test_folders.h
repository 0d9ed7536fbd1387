// Folders every test may use: the process's own temporary home, the fixture
// folder of the source tree and the folder beside the built programs.
#pragma once

#include <QString>

namespace testsupport {

void SetTestHome(const QString &path);
QString TestHome();
QString FixturesDir();
QString ProgramDir();

}  // namespace testsupport
