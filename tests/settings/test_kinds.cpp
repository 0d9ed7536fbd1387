/*
 * Gives the two test kinds their values, ini keys and package bodies. A scalar document takes its
 * defaults at construction, reads and writes them in the general section, and turns them into one
 * XML element; a list document leaves reading and writing to its items, each in its own section,
 * and writes one element per item. Reading and defaults assign the fields directly, so only the
 * setters in the header can report a change.
 */
#include "test_kinds.h"

#include "core/date_time_text.h"
#include "platform/mem_ini_file.h"
#include "settings/setting_ini_values.h"

namespace settingstest {

using settings::kGeneralSection;

namespace {

// SetDefaults and ReadFrom share this date, so a missing key reads the same as a new document.
double DefaultDate() { return core::DateToDays(QDate(2020, 1, 1)); }

}  // namespace

void TTestScalarFile::SetDefaults()
{
    text_ = QStringLiteral("default");
    number_ = 5;
    enabled_ = true;
    startTime_ = 0;
    startDate_ = DefaultDate();
}

void TTestScalarFile::ReadFrom(const platform::TMemIniFile &Ini)
{
    // The fallbacks here repeat the values of SetDefaults and must be changed together with them,
    // or a file without keys would differ from a new document.
    text_ = Ini.ReadString(kGeneralSection, QStringLiteral("Text"), QStringLiteral("default"));
    number_ = Ini.ReadInteger(kGeneralSection, QStringLiteral("Number"), 5);
    enabled_ = Ini.ReadBool(kGeneralSection, QStringLiteral("Enabled"), true);
    // ReadTime takes no fallback, and its midnight matches the 0 in SetDefaults.
    startTime_ = settings::ReadTime(Ini, kGeneralSection, QStringLiteral("StartTime"));
    startDate_ = settings::ReadDate(Ini, kGeneralSection, QStringLiteral("StartDate"), DefaultDate());
}

void TTestScalarFile::WriteTo(platform::TMemIniFile &Ini) const
{
    Ini.WriteString(kGeneralSection, QStringLiteral("Text"), text_);
    Ini.WriteInteger(kGeneralSection, QStringLiteral("Number"), number_);
    Ini.WriteBool(kGeneralSection, QStringLiteral("Enabled"), enabled_);
    settings::WriteTime(Ini, kGeneralSection, QStringLiteral("StartTime"), startTime_);
    settings::WriteDate(Ini, kGeneralSection, QStringLiteral("StartDate"), startDate_);
}

void TTestScalarFile::WriteConfigureXml(settings::TConfigureXml &Xml) const
{
    // In these formats nn stands for minutes and mm for months, so the two must not be swapped.
    Xml.Body.Add(2, QStringLiteral("<test ")
                        + publish::TScriptText::Join(
                            {{QStringLiteral("text"), text_},
                             {QStringLiteral("number"), number_},
                             {QStringLiteral("enabled"), enabled_ ? "true" : "false"},
                             {QStringLiteral("time"), core::FormatDateTime(QStringLiteral("hh:nn:ss"), startTime_)},
                             {QStringLiteral("date"), core::FormatDateTime(QStringLiteral("yyyy-mm-dd"), startDate_)}})
                        + QStringLiteral("/>"));
    Xml.Info = text_;
}

void TTestListItem::ReadFrom(const platform::TMemIniFile &Ini, const QString &Section)
{
    // The fallbacks equal the member initialisers in the header, so an item without keys reads
    // like a new one.
    name_ = Ini.ReadString(Section, QStringLiteral("Name"), QStringLiteral("item"));
    number_ = Ini.ReadInteger(Section, QStringLiteral("Number"), 1);
}

void TTestListItem::WriteTo(platform::TMemIniFile &Ini, const QString &Section) const
{
    Ini.WriteString(Section, QStringLiteral("Name"), name_);
    Ini.WriteInteger(Section, QStringLiteral("Number"), number_);
}

void TTestListFile::WriteConfigureXml(settings::TConfigureXml &Xml) const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        const TTestListItem &item = GetItem(i);
        Xml.Body.Add(2, QStringLiteral("<item ")
                            + publish::TScriptText::Join({{QStringLiteral("name"), item.Name()},
                                                          {QStringLiteral("number"), item.Number()}})
                            + QStringLiteral("/>"));
        // Info is appended to, with a space before each name: items a and b give " a b". An empty
        // list leaves it as it was.
        Xml.Info += QLatin1Char(' ') + item.Name();
    }
}

}  // namespace settingstest
