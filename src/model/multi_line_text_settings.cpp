/*
 * Names the section of one numbered text region and hands out the one schema of settings keys,
 * where each rectangle key is added once for all numbered sections.
 */
#include "model/multi_line_text_settings.h"

namespace model::multilinesettings {

QString RegionSection(int index)
{
    return EntrySection(kRegionSections, index);
}

const TSettingsSchema &Schema()
{
    // Built on the first call, then shared.
    static const TSettingsSchema schema = TSettingsSchema()
                                              .Add(kText)
                                              .Add(kRegionCount)
                                              .Add(kRegionLeft)
                                              .Add(kRegionTop)
                                              .Add(kRegionWidth)
                                              .Add(kRegionHeight);
    return schema;
}

}  // namespace model::multilinesettings
