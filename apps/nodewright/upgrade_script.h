// The post-upgrade script a terminal runs after an upgrade: each line writes
// one setting value into a file of the player's configuration folder, whose
// path the terminal passes as the script's second argument.
//
// "postupgrade.bat" (WIN32), lines ended by CR LF, the last by nothing:
//   echo <value> > "%~2/<target>"      nine lines, then "exit"
// "postupgrade.sh" (the two Linux kinds), lines ended by LF, the last by nothing:
//   #!/bin/sh, then nine lines  echo "<value>" > "$2/<target>"
// Values and targets in script order: the URL as typed
// (communication/webserverurl), the interval in seconds
// (communication/interval), the keep-alive as typed (communication/keepalive),
// compression "true"/"false" (communication/compression), file log
// "on"/"off" (filelog), the DB log level (dblog), then "true"/"false" for
// reporterrorlog, reportsnapshot and reportstatistics. UTF-8, no byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>

#include "nodewright_settings.h"

class TUpgradeScript {
public:
    // "postupgrade.bat" for WIN32, "postupgrade.sh" for any other system.
    static QString FileName(int operatingSystem);
    static QByteArray Text(const TNodewrightSettings &settings);

    // Raises ENodewrightError "<field> must not contain <what>." when the URL
    // or the keep-alive holds a line break, a double quote or a character the
    // system's interpreter treats specially inside the line, and, for the
    // WIN32 script, "<field> must not be empty." for a text of blanks only
    // (a bare echo writes "ECHO is on." instead of the value).
    static void CheckValues(const TNodewrightSettings &settings);

    static QString BoolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString OnOffText(bool value) { return value ? QStringLiteral("on") : QStringLiteral("off"); }
    // 1 "error", 2 "warn", 3 "info", any other "none".
    static QString LogLevelText(int dbLog);
};
