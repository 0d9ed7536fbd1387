#include "publish/writers/weather_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/settings_text.h"
#include "publish/writers/text_font_form.h"

namespace publish {

void TWeatherWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    const TSettingsText settings(item.InternalText());
    const QString section = QStringLiteral("Weather");
    a.Line(a.Head());
    a.Line({{"server", item.FileName()},
            settings.Text("city", section, "City"),
            settings.Text("region", section, "Region")});
    a.Line({{"staytime", item.StayTime()}});
    a.Line({settings.Bool("showweatherimage", section, "ShowImage", true)});
    a.Line({settings.Text("weathercontent", section, "Content")});
    a.Line(TextFont(item));
    a.Line(a.Outline());
    a.Line(a.BackgroundOneColour());
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
