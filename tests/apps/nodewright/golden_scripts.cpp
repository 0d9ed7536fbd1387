/*
 * Holds a fixed table that pairs settings with the script text expected for them, and hands
 * callers a constant reference to it. A positional helper fills the settings of each row, and the
 * expected text stands beside it as literals, so a change in wording, quoting or line ends shows
 * up as a byte difference. The window's tests pick rows by index while the script's tests run
 * through the whole table, so new rows belong at the end.
 */
#include "golden_scripts.h"

namespace nodewrighttest {

namespace {

// Takes the values by position, the system first and the rest in the order of the script's lines.
// Neighbouring bools, and the int between them, convert into each other without an error, so a
// swapped pair compiles and only shows as a wrong expectation. The keep-alive is text so that a
// row can hold something like "abc".
TNodewrightSettings Values(int system, const QString &url, int interval, const QString &keepAlive, bool compression,
                           bool fileLog, int dbLog, bool errorLog, bool snapshot, bool statistics)
{
    TNodewrightSettings s;
    s.OperatingSystem = system;
    s.WebServerUrl = url;
    s.Interval = interval;
    s.KeepAlive = keepAlive;
    s.Compression = compression;
    s.FileLog = fileLog;
    s.DbLog = dbLog;
    s.ReportErrorLog = errorLog;
    s.ReportSnapshot = snapshot;
    s.ReportStatistics = statistics;
    return s;
}

}  // namespace

// The table is built on the first call, so callers don't depend on the order in which static
// objects of different files are constructed.
const std::vector<TGoldenScript> &GoldenScripts()
{
    // System 0 expects a batch file: CR LF ends, unquoted values, "%~2" for the folder and a
    // closing exit without a line end. Systems 1 and 2 expect a shell script: LF ends, quoted
    // values, "$2" and no line end after the last line. In the batch lines the blank before ">"
    // matters, since a digit directly before it would be read as a handle number. Log levels 0 to
    // 3 give none, error, warn and info, and -1 gives none as well.
    static const std::vector<TGoldenScript> scripts{
        {"win32 defaults",
         Values(0, "http://manager.quorvantis.example", 30, "0", true, true, 1, true, true, true),
         "echo http://manager.quorvantis.example > \"%~2/communication/webserverurl\"\r\n"
         "echo 30 > \"%~2/communication/interval\"\r\n"
         "echo 0 > \"%~2/communication/keepalive\"\r\n"
         "echo true > \"%~2/communication/compression\"\r\n"
         "echo on > \"%~2/filelog\"\r\n"
         "echo error > \"%~2/dblog\"\r\n"
         "echo true > \"%~2/reporterrorlog\"\r\n"
         "echo true > \"%~2/reportsnapshot\"\r\n"
         "echo true > \"%~2/reportstatistics\"\r\n"
         "exit"},
        {"win32 info, all off",
         Values(0, "https://s.example:8443/mgr?a=1", 5, "120", false, false, 3, false, false, false),
         "echo https://s.example:8443/mgr?a=1 > \"%~2/communication/webserverurl\"\r\n"
         "echo 5 > \"%~2/communication/interval\"\r\n"
         "echo 120 > \"%~2/communication/keepalive\"\r\n"
         "echo false > \"%~2/communication/compression\"\r\n"
         "echo off > \"%~2/filelog\"\r\n"
         "echo info > \"%~2/dblog\"\r\n"
         "echo false > \"%~2/reporterrorlog\"\r\n"
         "echo false > \"%~2/reportsnapshot\"\r\n"
         "echo false > \"%~2/reportstatistics\"\r\n"
         "exit"},
        {"linux pc warn",
         Values(1, "http://10.0.0.7/", 180, "15", true, false, 2, true, false, true),
         "#!/bin/sh\n"
         "echo \"http://10.0.0.7/\" > \"$2/communication/webserverurl\"\n"
         "echo \"180\" > \"$2/communication/interval\"\n"
         "echo \"15\" > \"$2/communication/keepalive\"\n"
         "echo \"true\" > \"$2/communication/compression\"\n"
         "echo \"off\" > \"$2/filelog\"\n"
         "echo \"warn\" > \"$2/dblog\"\n"
         "echo \"true\" > \"$2/reporterrorlog\"\n"
         "echo \"false\" > \"$2/reportsnapshot\"\n"
         "echo \"true\" > \"$2/reportstatistics\""},
        {"linux arm none",
         Values(2, QString::fromUtf8("http://h\xc3\xa9te.example/a b&c"), 61, "45", false, true, 0, false, true, false),
         "#!/bin/sh\n"
         "echo \"http://h\xc3\xa9te.example/a b&c\" > \"$2/communication/webserverurl\"\n"
         "echo \"61\" > \"$2/communication/interval\"\n"
         "echo \"45\" > \"$2/communication/keepalive\"\n"
         "echo \"false\" > \"$2/communication/compression\"\n"
         "echo \"on\" > \"$2/filelog\"\n"
         "echo \"none\" > \"$2/dblog\"\n"
         "echo \"false\" > \"$2/reporterrorlog\"\n"
         "echo \"true\" > \"$2/reportsnapshot\"\n"
         "echo \"false\" > \"$2/reportstatistics\""},
        {"linux pc empty url, keep-alive as typed, unknown log level",
         Values(1, "", 30, "abc", true, true, -1, true, true, true),
         "#!/bin/sh\n"
         "echo \"\" > \"$2/communication/webserverurl\"\n"
         "echo \"30\" > \"$2/communication/interval\"\n"
         "echo \"abc\" > \"$2/communication/keepalive\"\n"
         "echo \"true\" > \"$2/communication/compression\"\n"
         "echo \"on\" > \"$2/filelog\"\n"
         "echo \"none\" > \"$2/dblog\"\n"
         "echo \"true\" > \"$2/reporterrorlog\"\n"
         "echo \"true\" > \"$2/reportsnapshot\"\n"
         "echo \"true\" > \"$2/reportstatistics\""},
    };
    return scripts;
}

}  // namespace nodewrighttest
