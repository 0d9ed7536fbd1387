// Times and dates in setting documents: written as the process's long time
// text ("hh:nn:ss") and short date text ("yyyy/mm/dd") and read back with the
// same formats (core/date_time_text.h). A missing or unreadable time reads
// as 00:00:00; a missing or unreadable date reads as the caller's default.
// Values are the platform's day counts.
#pragma once

#include <QString>

namespace platform {
class TMemIniFile;
}

namespace settings {

double ReadTime(const platform::TMemIniFile &Ini, const QString &Section, const QString &Key);
void WriteTime(platform::TMemIniFile &Ini, const QString &Section, const QString &Key, double Value);
double ReadDate(const platform::TMemIniFile &Ini, const QString &Section, const QString &Key, double Default);
void WriteDate(platform::TMemIniFile &Ini, const QString &Section, const QString &Key, double Value);

}  // namespace settings
