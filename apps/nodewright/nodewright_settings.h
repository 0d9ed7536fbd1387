// The values the configuration tool edits and remembers in section
// "Configure" of nodewright.ini (data folder), with their defaults:
//   webserverurl                 text     the maker's management web server
//   webcommunicationinterval     seconds  30
//   webcommunicationkeepalive    integer  0
//   webcommunicationcompression  Boolean  true
//   filelog                      Boolean  true
//   dblog                        index    1 ("ERROR")
//   reporterrorlog, reportsnapshot, reportstatistics  Booleans, true
//   operatingsystem              index    0 ("WIN32")
// The keep-alive is held as the edit's text, since the script carries it as
// typed; Save converts it to an integer before it writes any key, so a text
// that is no integer leaves the file as it was.
#pragma once

#include <QString>

namespace platform {
class TIniFile;
}

struct TNodewrightSettings {
    enum TOperatingSystem { osWin32 = 0, osLinuxPc = 1, osLinuxArm = 2 };

    QString WebServerUrl;
    int Interval = 30;
    QString KeepAlive = QStringLiteral("0");
    bool Compression = true;
    bool FileLog = true;
    int DbLog = 1;
    bool ReportErrorLog = true;
    bool ReportSnapshot = true;
    bool ReportStatistics = true;
    int OperatingSystem = osWin32;

    TNodewrightSettings();

    void Load(const platform::TIniFile &ini);
    // Raises the integer conversion error of the keep-alive, then writes
    // all ten keys (TIniWriteError when the file cannot be written).
    void Save(platform::TIniFile &ini) const;
};
