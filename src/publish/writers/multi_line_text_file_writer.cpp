#include "publish/writers/multi_line_text_file_writer.h"

#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/settings_text.h"
#include "publish/writers/text_media_converter.h"

namespace publish {

void TMultiLineTextFileWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    const TSettingsText settings(item.InternalText());
    const core::TInternalInifile &ini = settings.Ini();
    a.Line(a.Head());
    const QString storedText = ini.ReadString(QStringLiteral("General"), QStringLiteral("Text"), QString());
    const QString member = TTextMediaConverter::TextMember(a, storedText);
    a.Line({{"filename", member}, {"origfilename", TPlayItemAttributes::FileNameOf(item.FileName())}});
    a.Line(a.Font());
    a.Line(a.Outline());
    a.Line({{"movespeed", item.MoveSpeed()}});
    a.Line(a.PlayTime());
    a.Line(a.BackgroundTwoColours());
    const int count = ini.ReadInteger(QStringLiteral("Region"), QStringLiteral("Count"), 0);
    a.Line({{"regioncount", count}});
    const int entries = settings.EntriesToVisit(count);
    for (int i = 0; i < entries; ++i) {
        const QString section = QStringLiteral("Region%1").arg(i);
        const QString prefix = QStringLiteral("region%1").arg(i + 1);
        a.Line({settings.Integer(prefix + "left", section, "Left", 0),
                settings.Integer(prefix + "top", section, "Top", 0),
                settings.Integer(prefix + "width", section, "Width", 0),
                settings.Integer(prefix + "height", section, "Height", 0)});
    }
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
