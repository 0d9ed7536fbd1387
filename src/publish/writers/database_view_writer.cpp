#include "publish/writers/database_view_writer.h"

#include <QDir>
#include <QFile>

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/settings_text.h"

namespace publish {

namespace {

// A first line longer than this is no address or query anyone typed.
constexpr qint64 kLongestLine = 64 * 1024;

enum class TValueKind { Integer, Bool, Text, Color };

struct TSetting {
    const char *Attribute;
    const char *Section;
    const char *Key;
    TValueKind Kind;
    int Default;
};

// The look of the table, in the order of the lines; text defaults are "Arial".
constexpr TSetting kLook[] = {
    {"captionshow", "Caption", "Show", TValueKind::Bool, 0},
    {"captionfontname", "Caption", "FontName", TValueKind::Text, 0},
    {"captionfontsize", "Caption", "FontSize", TValueKind::Integer, 12},
    {"captionfontbold", "Caption", "FontBold", TValueKind::Bool, 0},
    {"captionfontitalic", "Caption", "FontItalic", TValueKind::Bool, 0},
    {"captionfontcolor", "Caption", "FontColor", TValueKind::Color, 16777215},
    {"columncaptionshow", "ColumnCaption", "Show", TValueKind::Bool, 1},
    {"columncaptionfontname", "ColumnCaption", "FontName", TValueKind::Text, 0},
    {"columncaptionfontsize", "ColumnCaption", "FontSize", TValueKind::Integer, 12},
    {"columncaptionfontbold", "ColumnCaption", "FontBold", TValueKind::Bool, 0},
    {"columncaptionfontitalic", "ColumnCaption", "FontItalic", TValueKind::Bool, 0},
    {"columncaptionfontcolor", "ColumnCaption", "FontColor", TValueKind::Color, 16777215},
    {"itemfontname", "Item", "FontName", TValueKind::Text, 0},
    {"itemfontsize", "Item", "FontSize", TValueKind::Integer, 12},
    {"itemfontbold", "Item", "FontBold", TValueKind::Bool, 0},
    {"itemfontitalic", "Item", "FontItalic", TValueKind::Bool, 0},
    {"itemoddlinecolor", "Item", "OddLineColor", TValueKind::Color, 255},
    {"itemoddlinebackgroundcolor", "Item", "OddLineBackground", TValueKind::Color, 0},
    {"itemevenlinecolor", "Item", "EvenLineColor", TValueKind::Color, 65535},
    {"itemevenlinebackgroundcolor", "Item", "EvenLineBackground", TValueKind::Color, 0},
    {"gridlineshow", "GridLine", "Show", TValueKind::Bool, 1},
    {"gridlinecolor", "GridLine", "Color", TValueKind::Color, 128},
};

TAttribute Read(const TSettingsText &s, const TSetting &setting)
{
    const QString name = QString::fromLatin1(setting.Attribute);
    const QString section = QString::fromLatin1(setting.Section);
    const QString key = QString::fromLatin1(setting.Key);
    switch (setting.Kind) {
    case TValueKind::Integer:
        return s.Integer(name, section, key, setting.Default);
    case TValueKind::Bool:
        return s.Bool(name, section, key, setting.Default != 0);
    case TValueKind::Color:
        return s.Color(name, section, key, setting.Default);
    case TValueKind::Text:
        break;
    }
    return s.Text(name, section, key, QStringLiteral("Arial"));
}

}  // namespace

QString TDatabaseViewWriter::FirstLine(const QString &Name) const
{
    QFile file(QDir(folder_).filePath(Name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray line = file.readLine(kLongestLine);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

void TDatabaseViewWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    const TSettingsText s(item.InternalText());
    const core::TInternalInifile &ini = s.Ini();
    const QString general = QStringLiteral("General");

    a.Line(a.Head());
    QString server = FirstLine(QStringLiteral("database_url"));
    if (server.isEmpty()) {
        server = item.FileName();
        if (!server.isEmpty() && !server.endsWith(QLatin1Char('/')))
            server += QLatin1Char('/');
        server += QStringLiteral("request.php");
    }
    const QString query = ini.ReadString(general, QStringLiteral("Query"), QString());
    a.Line({{"server", server},
            {"query", FirstLine(QStringLiteral("database_query")).isEmpty() ? QStringLiteral("query=") + query : query},
            s.Integer("dataexpiration", general, "DataExpiration", 5)});
    a.Line({{"aligntype", "aligncenter"}});
    a.Line({{"refreshtype", ini.ReadInteger(general, "RefreshType", 0) == 0 ? "scrollup" : "fullpagerefresh"}});
    a.Line({s.Integer("refreshdelay", general, "RefreshDelay", 5)});
    for (const TSetting &setting : kLook)
        a.Line({Read(s, setting)});
    a.Line(a.BackgroundOneColour());

    const int count = ini.ReadInteger(QStringLiteral("FieldItem"), QStringLiteral("Count"), 0);
    a.Line({{"fieldcount", count}});
    int shown = 0;
    const int entries = s.EntriesToVisit(count);
    for (int i = 0; i < entries; ++i) {
        const QString section = QStringLiteral("FieldItem_%1").arg(i);
        if (!ini.ReadBool(section, QStringLiteral("Visible"), true))
            continue;
        const QString field = QStringLiteral("field%1").arg(++shown);
        a.Line({s.Text(field + "name", section, "FieldName"), s.Text(field + "caption", section, "Caption"),
                s.Text(field + "width", section, "Width", "30%")});
    }
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
