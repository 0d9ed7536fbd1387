/*
 * Writes the script lines of a text shown in several regions. The settings text is parsed once and
 * gives both the stored text, which TextMember turns into the member name, and the regions; the
 * rest comes from the item through the shared forms.
 */
#include "publish/writers/multi_line_text_file_writer.h"

#include "model/multi_line_text_settings.h"
#include "model/play_item.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/settings_text.h"
#include "publish/writers/text_media_converter.h"

namespace publish {

namespace ms = model::multilinesettings;

void TMultiLineTextFileWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    const TSettingsText settings(item.InternalText());
    const core::TInternalInifile &ini = settings.Ini();
    a.Line(a.Head());
    const QString storedText = model::ReadSetting(ini, ms::kText);
    const QString member = TTextMediaConverter::TextMember(a, storedText);
    // The two names have different sources: "filename" is the member made by TextMember,
    // "origfilename" the last part of the item's own path.
    a.Line({{"filename", member}, {"origfilename", TPlayItemAttributes::FileNameOf(item.FileName())}});
    a.Line(a.Font());
    a.Line(a.Outline());
    a.Line({{"movespeed", item.MoveSpeed()}});
    a.Line(a.PlayTime());
    a.Line(a.BackgroundTwoColours());
    const int count = model::ReadSetting(ini, ms::kRegionCount);
    a.Line({{"regioncount", count}});
    const int entries = settings.EntriesToVisit(count);
    for (int i = 0; i < entries; ++i) {
        const QString section = ms::RegionSection(i);
        // Sections count from 0 but attribute names from 1, so section Region0 is written as
        // region1left, region1top and so on.
        const QString prefix = QStringLiteral("region%1").arg(i + 1);
        a.Line({settings.Attribute(prefix + "left", ms::kRegionLeft, section),
                settings.Attribute(prefix + "top", ms::kRegionTop, section),
                settings.Attribute(prefix + "width", ms::kRegionWidth, section),
                settings.Attribute(prefix + "height", ms::kRegionHeight, section)});
    }
    a.Line(a.Orientation());
    a.Line(a.Antialiasing());
}

}  // namespace publish
