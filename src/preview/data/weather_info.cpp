/*
 * Builds an icon name from a condition index, for example 4 gives WEATHER_CLOUDY; the range check
 * guards the table access.
 */
#include "preview/data/weather_info.h"

namespace preview {

QString WeatherIconName(int Condition)
{
    if (Condition < 0 || Condition >= int(kWeatherConditions.size()))
        return QStringLiteral("WEATHER_UNKNOWN");
    return QStringLiteral("WEATHER_") + QString::fromLatin1(kWeatherConditions[std::size_t(Condition)].Attribute).toUpper();
}

}  // namespace preview
