// The account's terminal tree as the management web server lists it: cities,
// their regions, and the regions' terminals.
#pragma once

#include <QDomDocument>
#include <QList>
#include <QString>

namespace publish {

struct TWebTerminal {
    QString TerminalName;
    QString Mac;
    int TerminalId = 0;
    // "valid" absent or 1: the terminal can be chosen.
    bool Valid = true;
    QString DeviceType;
    // Read for "DORUNPLAYER" only.
    QString PlatformType;
};

struct TWebRegion {
    QString Name;
    int Id = 0;
    QList<TWebTerminal> Terminals;
};

struct TWebCity {
    QString Name;
    int Id = 0;
    QList<TWebRegion> Regions;
};

// Reads the three levels under the reply's root by nesting alone; element names
// are not examined. An id that is not an integer raises EWebServerReplyError.
QList<TWebCity> ReadTerminalList(const QDomDocument &reply);

}  // namespace publish
