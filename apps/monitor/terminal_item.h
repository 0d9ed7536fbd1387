// The monitor's record of a terminal. One type serves three uses:
//  - terminal record: one entry of the last terminal list (id, MAC, names,
//    device picture);
//  - state record: what the last status of a terminal said (online state,
//    content, sensor readings), kept for the program's whole run;
//  - alarm record: what a status raised against the state before it, with
//    the time it was raised and whether it was read.
// The sensor readings are those of the status text.
#pragma once

#include <QString>

#include "status_text.h"

namespace monitor {

struct TTerminalItem : TStatusReadings {
    QString TerminalId;
    QString Mac;
    QString TerminalName;
    QString RegionName;
    QString CityName;
    QString OnlineText;
    QString CurrentContent;
    qint32 ImageIndex = -1;
    // Day count of the suite's clock.
    double AlarmTime = 0;
    // 0 unread, 1 read.
    qint32 AlarmRead = 0;
};

}  // namespace monitor
