/*
 * Builds the settings schema once, on the first call, and returns that same object afterwards.
 */
#include "model/weather_settings.h"

namespace model::weathersettings {

const TSettingsSchema &Schema()
{
    static const TSettingsSchema schema = TSettingsSchema().Add(kCity).Add(kRegion).Add(kShowImage).Add(kContent);
    return schema;
}

}  // namespace model::weathersettings
