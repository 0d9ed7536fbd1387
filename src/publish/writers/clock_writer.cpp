/*
 * Writes a clock item's attributes line by line and names the picture file its background uses.
 * WriteAttributes parses the item's internal text into settings, writes the common lines, then
 * those of the analogue or text style, then the background and antialiasing. SourceFiles parses
 * the same text on its own, so the two calls need no particular order. Both take the background
 * settings from StyleBackground.
 */
#include "publish/writers/clock_writer.h"

#include "model/clock_settings.h"
#include "model/play_item.h"
#include "model/play_item_fields.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/settings_text.h"

namespace publish {

namespace {

namespace cs = model::clocksettings;

// The background of the clock's style.
const model::TBackgroundSettings &StyleBackground(const model::TPlayItem &item)
{
    // The two clock styles keep separate background settings, so the mode, colour and picture must
    // all be read from the set chosen here.
    return model::IsAnalogueClock(item) ? cs::kAnalogBackground : cs::kTextBackground;
}

void WriteAnalogue(TPlayItemAttributes &a, const TSettingsText &s)
{
    a.Line({{"style", "analog"}});
    a.Line({s.Attribute("graduationcolor", cs::kGraduationColor)});
    a.Line({s.Attribute("hourneedlecolor", cs::kHourNeedleColor),
            s.Attribute("minuteneedlecolor", cs::kMinuteNeedleColor),
            s.Attribute("showsecondneedle", cs::kShowSecondNeedle),
            s.Attribute("secondneedlecolor", cs::kSecondNeedleColor)});
    // Both captions carry the same six attributes, told apart by prefix: "text1" with "fontname"
    // gives "text1fontname". The references avoid copying the setting descriptions.
    const struct {
        const char *name;
        const model::TTextSetting &text;
        const model::TFontSettings &font;
    } texts[] = {{"text1", cs::kText1Text, cs::kText1Font}, {"text2", cs::kText2Text, cs::kText2Font}};
    for (const auto &text : texts) {
        const QString name = QString::fromLatin1(text.name);
        a.Line({s.Attribute(name + "text", text.text), s.Attribute(name + "fontname", text.font.Name),
                s.Attribute(name + "fontsize", text.font.Size), s.Attribute(name + "fontbold", text.font.Bold),
                s.Attribute(name + "fontitalic", text.font.Italic), s.Attribute(name + "fontcolor", text.font.Color)});
    }
}

void WriteText(TPlayItemAttributes &a, const TSettingsText &s)
{
    a.Line({{"style", "text"}});
    a.Line({s.Attribute("formattext", cs::kFormatText)});
    a.Line({s.Attribute("fontname", cs::kFontName), s.Attribute("fontsize", cs::kFontSize),
            s.Attribute("textcolor", cs::kFontColor)});
    // The outline colour is written only when the outline is shown; otherwise the line holds just
    // the "false" flag.
    if (model::ReadSetting(s.Ini(), cs::kShowOutline))
        a.Line({{"showoutline", "true"}, s.Attribute("outlinecolor", cs::kOutlineColor)});
    else
        a.Line({{"showoutline", "false"}});
}

void WriteBackground(TPlayItemAttributes &a, const TSettingsText &s, const model::TBackgroundSettings &background)
{
    // Only the low byte of the mode decides: 0 writes a colour, 1 a picture, and 256 counts as 0.
    // Any other value, such as 2, writes no background line.
    switch (model::ReadSetting(s.Ini(), background.Mode) & 0xFF) {
    case 0:
        a.Line({{"backgroundmode", "color"}, s.Attribute("backgroundcolor", background.Color)});
        break;
    case 1:
        a.Line(a.PictureLine(model::ReadSetting(s.Ini(), background.Image)));
        break;
    }
}

}  // namespace

void TClockWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const TSettingsText settings(a.Item.InternalText());
    a.Line(a.Head());
    a.Line({{"staytime", a.Item.StayTime()}});
    if (model::IsAnalogueClock(a.Item))
        WriteAnalogue(a, settings);
    else
        WriteText(a, settings);
    WriteBackground(a, settings, StyleBackground(a.Item));
    a.Line(a.Antialiasing());
}

// Gives one file name when the mode is 1, exactly as the setting holds it, without checking that
// the file exists. For a colour background the list is empty, even if a picture is still stored in
// the settings.
QStringList TClockWriter::SourceFiles(const model::TPlayItem &Item) const
{
    const TSettingsText settings(Item.InternalText());
    const model::TBackgroundSettings &background = StyleBackground(Item);
    if (model::ReadSetting(settings.Ini(), background.Mode) == 1)
        return {model::ReadSetting(settings.Ini(), background.Image)};
    return {};
}

}  // namespace publish
