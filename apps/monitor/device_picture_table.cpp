/*
 * Maps a device type to a picture index with two small tables: the type "DORUNPLAYER" is decided
 * by its platform, the others by the type alone.
 */
#include "device_picture_table.h"

#include <array>
#include <utility>

namespace monitor {

namespace {

constexpr std::array<std::pair<const char *, int>, 5> PlayerPlatforms{{
    {"WIN32", 4},
    {"WINCE", 5},
    {"LINUX", 6},
    {"LINUX_ARM", 7},
    {"ANDROID", 8},
}};

constexpr std::array<std::pair<const char *, int>, 5> DeviceKinds{{
    {"TEST", 3},
    {"DORUNPLAYER_XIXUN", 9},
    {"XIXUN_G", 10},
    {"DORUNPLAYER_DBSTAR_ARM9", 11},
    {"DBSTAR_ARM9", 11},
}};

}  // namespace

int DeviceImageIndex(QAnyStringView deviceType, QAnyStringView platformType)
{
    if (deviceType == QLatin1StringView("DORUNPLAYER")) {
        for (const auto &[platform, index] : PlayerPlatforms)
            if (platformType == QLatin1StringView(platform))
                return index;
        // A player on an unlisted platform still gets a picture, unlike an unlisted device type,
        // which gives -1.
        return 2;
    }
    for (const auto &[kind, index] : DeviceKinds)
        if (deviceType == QLatin1StringView(kind))
            return index;
    return -1;
}

}  // namespace monitor
