/*
 * Reads and writes addresses, each with a list of times of day, as INI sections, and exports them
 * as nested XML elements. An address has its own section, each of its times has a further one, and
 * the number of times is kept in the general section.
 */
#include "settings/dynamic_content_file.h"

#include "core/date_time_text.h"
#include "platform/mem_ini_file.h"
#include "settings/setting_ini_values.h"

namespace settings {

namespace {

const QString kItemPrefix = QStringLiteral("Item_");

// "Time_<i>Count" of the address in section "Item_<i>".
QString TimeCountKey(const QString &Section) { return "Time_" + Section.mid(kItemPrefix.size()) + "Count"; }
// For section "Item_2" and index 0 this gives "Item_2_0", while the count key is "Time_2Count".
QString TimeSection(const QString &Section, int Index) { return Section + '_' + QString::number(Index); }

}  // namespace

void TDynamicContentItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    url_ = Ini.ReadString(Section, "URL", QString());
    // A missing count reads as 0, which leaves the address without times.
    times_.Load(Ini, Ini.ReadInteger(kGeneralSection, TimeCountKey(Section), 0),
                [&Ini, &Section](TDynamicContentTimeItem &time, int j) {
                    time.time_ = ReadTime(Ini, TimeSection(Section, j), "Time");
                });
}

void TDynamicContentItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    Ini.WriteString(Section, "URL", url_);
    // When an address shrinks from three times to one, the sections of the other two stay in the
    // file; this count keeps them from being read.
    Ini.WriteInteger(kGeneralSection, TimeCountKey(Section), GetTimeCount());
    for (int j = 0; j < GetTimeCount(); ++j)
        WriteTime(Ini, TimeSection(Section, j), "Time", GetTime(j).Time());
}

void TDynamicContentFile::WriteConfigureXml(TConfigureXml &Xml) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        const TDynamicContentItem &item = GetItem(i);
        Xml.Body.Add(2, "<item " + publish::TScriptText::Join({{"url", item.URL()}}) + ">");
        for (int j = 0; j < item.GetTimeCount(); ++j)
            Xml.Body.Add(3, "<schedule "
                                + publish::TScriptText::Join(
                                    {{"time", core::FormatDateTime(QStringLiteral("hh:nn:ss"), item.GetTime(j).Time())}})
                                + "/>");
        Xml.Body.Add(2, "</item>");
    }
    Xml.Info.clear();
}

}  // namespace settings
