/*
 * Loads, saves and exports the scheduled reboots and shutdowns. Both day lists are read and
 * written whatever the filter type, so switching the filter loses neither, while export picks the
 * one list that the type selects. Each item becomes one reboot element plus one entry in the
 * summary.
 */
#include "settings/reboot_file.h"

#include "core/date_time_text.h"
#include "platform/mem_ini_file.h"
#include "settings/setting_ini_values.h"

namespace settings {

void TRebootItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    action_ = Ini.ReadInteger(Section, "Action", 0);
    dateFilterType_ = Ini.ReadInteger(Section, "DateFilterType", 0);
    dateFilterWeek_ = Ini.ReadString(Section, "DateFilterWeek", QString());
    dateFilterMonth_ = Ini.ReadString(Section, "DateFilterMonth", QString());
    time_ = ReadTime(Ini, Section, "Time");
}

void TRebootItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    Ini.WriteInteger(Section, "Action", action_);
    Ini.WriteInteger(Section, "DateFilterType", dateFilterType_);
    Ini.WriteString(Section, "DateFilterWeek", dateFilterWeek_);
    Ini.WriteString(Section, "DateFilterMonth", dateFilterMonth_);
    WriteTime(Ini, Section, "Time", time_);
}

void TRebootFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    using publish::TScriptText;
    for (int i = 0; i < GetItemCount(); ++i) {
        const TRebootItem &item = GetItem(i);
        const QString time = core::FormatDateTime(QStringLiteral("hh:nn"), item.Time());
        // The element is built over several lines and stays open until the "/>" below, so every
        // path through the filter branches has to reach that line.
        Xml.Body.Add(2, "<reboot");
        Xml.Body.Add(4, item.Action() == 0 ? "action=\"REBOOT\"" : "action=\"SHUTDOWN\"");
        // A filter type outside 0 to 2 matches no branch: the element then has its action and time
        // but no datefiltertype.
        if (item.DateFilterType() == 0)
            Xml.Body.Add(4, "datefiltertype=\"ALL\"");
        else if (item.DateFilterType() == 1)
            Xml.Body.Add(4, "datefiltertype=\"WEEK\" " + TScriptText::Join({{"datefilterweek", item.DateFilterWeek()}}));
        else if (item.DateFilterType() == 2)
            Xml.Body.Add(4,
                         "datefiltertype=\"MONTH\" " + TScriptText::Join({{"datefilterweek", item.DateFilterMonth()}}));
        Xml.Body.AddAttributes(4, {{"time", time}});
        Xml.Body.Add(2, "/>");
        // The day filter is not part of the summary: a shutdown at 23:30 on weekdays "1,5" adds
        // just " SHUTDOWN 23:30".
        Xml.Info += (item.Action() == 0 ? QStringLiteral(" REOOT ") : QStringLiteral(" SHUTDOWN ")) + time;
    }
}

}  // namespace settings
