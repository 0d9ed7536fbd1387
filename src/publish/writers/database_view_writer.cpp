/*
 * Writes the script lines of a table filled from a database content server. WriteAttributes parses
 * the settings text once, settles server address and query with the help of two files read by
 * FirstLine, has WriteLook put out the styling, and ends with the fields and the window's own
 * settings. Lines leave in the order of the calls, so moving a call moves its line in the script.
 */
#include "publish/writers/database_view_writer.h"

#include <QDir>
#include <QFile>

#include "model/database_settings.h"
#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/settings_text.h"

namespace publish {

namespace {

// A first line longer than this is no address or query anyone typed.
constexpr qint64 kLongestLine = 64 * 1024;

namespace ds = model::databasesettings;

// The look of the table, one attribute a line.
void WriteLook(TPlayItemAttributes &a, const TSettingsText &s)
{
    const auto line = [&a, &s](const QString &name, const auto &setting) { a.Line({s.Attribute(name, setting)}); };
    // The colour stays out of this shared part: both caption fonts get a colour line of their own,
    // while the item font gets none because odd and even rows carry separate colours.
    const auto font = [&line](const QString &name, const model::TFontSettings &font) {
        line(name + "fontname", font.Name);
        line(name + "fontsize", font.Size);
        line(name + "fontbold", font.Bold);
        line(name + "fontitalic", font.Italic);
    };
    line("captionshow", ds::kShowCaption);
    font("caption", ds::kCaptionFont);
    line("captionfontcolor", ds::kCaptionFont.Color);
    line("columncaptionshow", ds::kShowColumnCaption);
    font("columncaption", ds::kColumnCaptionFont);
    line("columncaptionfontcolor", ds::kColumnCaptionFont.Color);
    font("item", ds::kItemFont);
    line("itemoddlinecolor", ds::kOddLineColor);
    line("itemoddlinebackgroundcolor", ds::kOddLineBackground);
    line("itemevenlinecolor", ds::kEvenLineColor);
    line("itemevenlinebackgroundcolor", ds::kEvenLineBackground);
    line("gridlineshow", ds::kShowGridLine);
    line("gridlinecolor", ds::kGridLineColor);
}

}  // namespace

QString TDatabaseViewWriter::FirstLine(const QString &Name) const
{
    QFile file(QDir(folder_).filePath(Name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The limit keeps a huge file without line breaks from being read whole; a longer line is cut
    // there, not refused.
    QByteArray line = file.readLine(kLongestLine);
    // Handles both line-end styles: "abc\r\n" becomes "abc", and a line holding just its line end
    // becomes empty, which callers treat like a missing file.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

void TDatabaseViewWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    const TSettingsText s(item.InternalText());
    const core::TInternalInifile &ini = s.Ini();

    a.Line(a.Head());
    QString server = FirstLine(QStringLiteral("database_url"));
    if (server.isEmpty()) {
        server = item.FileName();
        // The slash is added just where it is lacking, so "base" and "base/" both end as
        // "base/request.php"; an empty FileName gives plain "request.php".
        if (!server.isEmpty() && !server.endsWith(QLatin1Char('/')))
            server += QLatin1Char('/');
        server += QStringLiteral("request.php");
    }
    const QString query = model::ReadSetting(ini, ds::kQuery);
    // The text of database_query serves as a switch and is not written itself; the query comes
    // from the settings text either way.
    a.Line({{"server", server},
            {"query", FirstLine(QStringLiteral("database_query")).isEmpty() ? QStringLiteral("query=") + query : query},
            s.Attribute("dataexpiration", ds::kDataExpiration)});
    a.Line({{"aligntype", "aligncenter"}});
    a.Line({{"refreshtype", model::ReadSetting(ini, ds::kRefreshType) == 0 ? "scrollup" : "fullpagerefresh"}});
    a.Line({s.Attribute("refreshdelay", ds::kRefreshDelay)});
    WriteLook(a, s);
    a.Line(a.BackgroundOneColour());

    const int count = model::ReadSetting(ini, ds::kFieldCount);
    a.Line({{"fieldcount", count}});
    // Counts visible fields, so names run without gaps: with entries 0 and 2 visible and 1 hidden,
    // entry 2 is written as field2.
    int shown = 0;
    const int entries = s.EntriesToVisit(count);
    for (int i = 0; i < entries; ++i) {
        const QString section = ds::FieldItemSection(i);
        if (!model::ReadSetting(ini, ds::kFieldVisible, section))
            continue;
        const QString field = QStringLiteral("field%1").arg(++shown);
        a.Line({s.Attribute(field + "name", ds::kFieldName, section),
                s.Attribute(field + "caption", ds::kFieldCaption, section),
                s.Attribute(field + "width", ds::kFieldWidth, section)});
    }
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
