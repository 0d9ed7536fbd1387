// "Beside the program": the folder of the running executable, where the
// folders lang/, oem/, pixelfont/, clock/ and weather/ lie. An installed
// program whose folder lacks them looks in ../share/doruneditor instead.
#pragma once

#include <QString>

namespace platform {

// The program's own folder, with a trailing "/".
QString ProgramDir();

// The folder beside the program that holds `name` (for example "lang"), with
// a trailing "/": the program folder's own when it exists there, else the
// installed share folder's.
QString BesideProgram(const QString &name);

}  // namespace platform
