/*
 * Writes the script lines of a weather item from two sources: plain fields of the item, and
 * settings kept as INI text in its InternalText.
 */
#include "publish/writers/weather_writer.h"

#include "model/play_item.h"
#include "model/weather_settings.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/settings_text.h"
#include "publish/writers/text_font_form.h"

namespace publish {

namespace ws = model::weathersettings;

void TWeatherWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    // Parsed once and then used for all four settings below; a missing key yields that setting's
    // default, so its attribute is written all the same.
    const TSettingsText settings(item.InternalText());
    a.Line(a.Head());
    a.Line({{"server", item.FileName()},
            settings.Attribute("city", ws::kCity),
            settings.Attribute("region", ws::kRegion)});
    a.Line({{"staytime", item.StayTime()}});
    a.Line({settings.Attribute("showweatherimage", ws::kShowImage)});
    a.Line({settings.Attribute("weathercontent", ws::kContent)});
    a.Line(TextFont(item));
    a.Line(a.Outline());
    a.Line(a.BackgroundOneColour());
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
