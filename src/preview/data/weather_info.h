// One weather report as the weather server gives it, and the table of its 21
// conditions. Condition is the index into kWeatherConditions, or
// kUnknownCondition; the three condition texts are the translated word of
// the condition's key and of that key followed by ":en" and ":zh_CN" (English
// default for each), and an unknown condition keeps the texts it had.
// WindDirection is the server's value translated with itself as key and
// default. Copied whole from the query thread to the player.
#pragma once

#include <QString>

#include <array>

namespace preview {

struct TWeatherCondition {
    const char *Attribute;  // the reply's "condition" value, compared exactly
    const char *Key;
    const char *English;
};

inline constexpr std::array<TWeatherCondition, 21> kWeatherConditions = {{
    {"chance_of_rain", "ChanceOfRain", "Chance of Rain"},
    {"chance_of_snow", "ChanceOfSnow", "Chance of Snow"},
    {"chance_of_storm", "ChanceOfStorm", "Chance of Storm"},
    {"chance_of_tstorm", "ChanceOfTStorm", "Chance of Terrible Storm"},
    {"cloudy", "Cloudy", "Cloudy"},
    {"dust", "Dust", "Dust"},
    {"flurries", "Flurries", "Flurries"},
    {"foggy", "Foggy", "Foggy"},
    {"haze", "Haze", "Haze"},
    {"icy", "Icy", "Icy"},
    {"mist", "Mist", "Mist"},
    {"mostly_cloudy", "MostlyCloudy", "Mostly Cloudy"},
    {"mostly_sunny", "MostlySunny", "Mostly Sunny"},
    {"partly_cloudy", "PartlyCloudy", "Partly Cloudy"},
    {"rain", "Rain", "Rain"},
    {"sleet", "Sleet", "Sleet"},
    {"smoke", "Smoke", "Smoke"},
    {"snow", "Snow", "Snow"},
    {"storm", "Storm", "Storm"},
    {"sunny", "Sunny", "Sunny"},
    {"thunderstorm", "ThunderStorm", "Thunder Storm"},
}};
inline constexpr int kUnknownCondition = -1;

struct TWeatherInfo {
    QString CityName;
    int Condition = kUnknownCondition;
    QString ConditionText, ConditionTextEn, ConditionTextZhCN;
    QString TemperatureC, TemperatureLowC, TemperatureHighC, TemperatureApparentC;
    QString TemperatureF, TemperatureLowF, TemperatureHighF, TemperatureApparentF;
    QString Humidity, RainSince9am, WindDirection, WindSpeed;
};

// The icon's name of a condition: "WEATHER_" and the attribute in upper case,
// "WEATHER_UNKNOWN" for the unknown one.
QString WeatherIconName(int Condition);

}  // namespace preview
