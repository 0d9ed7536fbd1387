#include "publish/writers/clock_writer.h"

#include "model/play_item.h"
#include "model/play_item_fields.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/settings_text.h"

namespace publish {

namespace {

constexpr int kWhite = 16777215;

// The settings section of the clock's style.
QString StyleSection(const model::TPlayItem &item)
{
    return model::IsAnalogueClock(item) ? QStringLiteral("ANALOG") : QStringLiteral("TEXT");
}

void WriteAnalogue(TPlayItemAttributes &a, const TSettingsText &s, const QString &section)
{
    a.Line({{"style", "analog"}});
    a.Line({s.Color("graduationcolor", section, "GraduationColor", kWhite)});
    a.Line({s.Color("hourneedlecolor", section, "HourNeedleColor", 150),
            s.Color("minuteneedlecolor", section, "MinuteNeedleColor", 200),
            s.Bool("showsecondneedle", section, "ShowSecondNeedle", false),
            s.Color("secondneedlecolor", section, "SecondNeedleColor", 255)});
    for (const QString &text : {QStringLiteral("text1"), QStringLiteral("text2")}) {
        const QString key = QLatin1String("T") + text.mid(1);
        a.Line({s.Text(text + "text", section, key + "Text"),
                s.Text(text + "fontname", section, key + "FontName", "Arial"),
                s.Integer(text + "fontsize", section, key + "FontSize", 12),
                s.Bool(text + "fontbold", section, key + "FontBold", false),
                s.Bool(text + "fontitalic", section, key + "FontItalic", false),
                s.Color(text + "fontcolor", section, key + "FontColor", kWhite)});
    }
}

void WriteText(TPlayItemAttributes &a, const TSettingsText &s, const QString &section)
{
    a.Line({{"style", "text"}});
    a.Line({s.Text("formattext", section, "Text", "%day%/%month%/%year% %week% %hour%:%minute% %ap%")});
    a.Line({s.Text("fontname", section, "FontName", "Arial"), s.Integer("fontsize", section, "FontSize", 28),
            s.Color("textcolor", section, "FontColor", kWhite)});
    if (s.Ini().ReadBool(section, "ShowOutline", true))
        a.Line({{"showoutline", "true"}, s.Color("outlinecolor", section, "OutlineColor", 65280)});
    else
        a.Line({{"showoutline", "false"}});
}

void WriteBackground(TPlayItemAttributes &a, const TSettingsText &s, const QString &section)
{
    switch (s.Ini().ReadInteger(section, "BackgroundMode", 0) & 0xFF) {
    case 0:
        a.Line({{"backgroundmode", "color"}, s.Color("backgroundcolor", section, "BackgroundColor", 0)});
        break;
    case 1:
        a.Line(a.PictureLine(s.Ini().ReadString(section, "BackgroundImage", QString())));
        break;
    }
}

}  // namespace

void TClockWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const TSettingsText settings(a.Item.InternalText());
    const QString section = StyleSection(a.Item);
    a.Line(a.Head());
    a.Line({{"staytime", a.Item.StayTime()}});
    if (model::IsAnalogueClock(a.Item))
        WriteAnalogue(a, settings, section);
    else
        WriteText(a, settings, section);
    WriteBackground(a, settings, section);
    a.Line(a.Antialiasing());
}

QStringList TClockWriter::SourceFiles(const model::TPlayItem &Item) const
{
    const TSettingsText settings(Item.InternalText());
    const QString section = StyleSection(Item);
    if (settings.Ini().ReadInteger(section, QStringLiteral("BackgroundMode"), 0) == 1)
        return {settings.Ini().ReadString(section, QStringLiteral("BackgroundImage"), QString())};
    return {};
}

}  // namespace publish
