/*
 * Converts day counts to and from ini text, using one format for times and one for dates.
 */
#include "settings/setting_ini_values.h"

#include "core/date_time_text.h"
#include "platform/mem_ini_file.h"

namespace settings {

double ReadTime(const platform::TMemIniFile &Ini, const QString &Section, const QString &Key)
{
    // A missing key arrives as empty text, so it takes the same conversion as unreadable text.
    return core::TextToTime(Ini.ReadString(Section, Key, QString()));
}

void WriteTime(platform::TMemIniFile &Ini, const QString &Section, const QString &Key, double Value)
{
    Ini.WriteString(Section, Key, core::FormatDateTime(QString::fromLatin1(core::kLongTimeFormat), Value));
}

double ReadDate(const platform::TMemIniFile &Ini, const QString &Section, const QString &Key, double Default)
{
    double days = Default;
    // The result is used only on success, so Default holds whatever a failed parse leaves in days.
    return core::TryTextToDate(Ini.ReadString(Section, Key, QString()), days) ? days : Default;
}

void WriteDate(platform::TMemIniFile &Ini, const QString &Section, const QString &Key, double Value)
{
    Ini.WriteString(Section, Key, core::FormatDateTime(QString::fromLatin1(core::kShortDateFormat), Value));
}

}  // namespace settings
