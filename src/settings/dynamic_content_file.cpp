#include "settings/dynamic_content_file.h"

#include <algorithm>

#include "core/date_time_text.h"
#include "platform/mem_ini_file.h"
#include "settings/setting_ini_values.h"

namespace settings {

namespace {

const QString kItemPrefix = QStringLiteral("Item_");

// "Time_<i>Count" of the address in section "Item_<i>".
QString TimeCountKey(const QString &Section) { return "Time_" + Section.mid(kItemPrefix.size()) + "Count"; }
QString TimeSection(const QString &Section, int Index) { return Section + '_' + QString::number(Index); }

}  // namespace

TDynamicContentTimeItem &TDynamicContentItem::AddNewTime()
{
    times_.push_back(std::make_unique<TDynamicContentTimeItem>());
    Hook(*times_.back());
    DoChange();
    return *times_.back();
}

void TDynamicContentItem::DeleteTime(int Index)
{
    times_.at(static_cast<std::size_t>(Index));  // raises for an index out of range
    times_.erase(times_.begin() + Index);
    DoChange();
}

void TDynamicContentItem::Hook(TDynamicContentTimeItem &time)
{
    time.OnChange = [this] { HandleTimeChange(); };
}

void TDynamicContentItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    url_ = Ini.ReadString(Section, "URL", QString());
    times_.clear();
    int count = Ini.ReadInteger(kGeneralSection, TimeCountKey(Section), 0);
    count = std::max(0, std::min(count, Ini.LineCount()));
    for (int j = 0; j < count; ++j) {
        auto time = std::make_unique<TDynamicContentTimeItem>();
        time->time_ = ReadTime(Ini, TimeSection(Section, j), "Time");
        times_.push_back(std::move(time));
    }
    for (const auto &time : times_)
        Hook(*time);
}

void TDynamicContentItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    Ini.WriteString(Section, "URL", url_);
    Ini.WriteInteger(kGeneralSection, TimeCountKey(Section), GetTimeCount());
    for (int j = 0; j < GetTimeCount(); ++j)
        WriteTime(Ini, TimeSection(Section, j), "Time", times_[static_cast<std::size_t>(j)]->Time());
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
