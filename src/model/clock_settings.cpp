/*
 * Gathers the clock's setting descriptors from both sections into one schema that callers share.
 */
#include "model/clock_settings.h"

namespace model::clocksettings {

const TSettingsSchema &Schema()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Groups such as kText1Font go in as one entry that covers their single settings. A setting
    // newly declared in the header must be added here as well, or the schema will not contain it.
    static const TSettingsSchema schema = TSettingsSchema()
                                              .Add(kFormatText)
                                              .Add(kFontName)
                                              .Add(kFontSize)
                                              .Add(kFontColor)
                                              .Add(kShowOutline)
                                              .Add(kOutlineColor)
                                              .Add(kTextBackground)
                                              .Add(kGraduationColor)
                                              .Add(kHourNeedleColor)
                                              .Add(kMinuteNeedleColor)
                                              .Add(kShowSecondNeedle)
                                              .Add(kSecondNeedleColor)
                                              .Add(kText1Text)
                                              .Add(kText1Font)
                                              .Add(kText2Text)
                                              .Add(kText2Font)
                                              .Add(kAnalogBackground);
    return schema;
}

}  // namespace model::clocksettings
