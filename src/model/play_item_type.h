// The play-item kind codes. A code chooses a play item's edit dialog, its
// preview player and the kind the package writer writes; 0 is the code of a
// new item that has no kind yet, and the codes between the listed ones are
// not assigned.
#pragma once

#include <cstdint>

namespace model {

enum class TPlayItemType : std::uint8_t {
    None = 0,
    VideoFile = 1,
    VideoStream = 3,
    VideoSignal = 4,
    FlashFile = 5,
    Web = 8,
    ImageFile = 10,
    GifImageFile = 11,
    TextFile = 15,
    Text = 16,
    PixelText = 17,
    MSWordFile = 18,
    MSExcelFile = 19,
    SubtitleTextFile = 20,
    MultiLineTextFile = 21,
    RSSText = 22,
    Database = 23,
    Clock = 25,
    Timer = 26,
    Weather = 27,
    Sensor = 30,
    Noise = 31,
    ExternalProgram = 50,
    Pis = 60,
};

// True for the 24 assigned codes (not for 0).
bool IsPlayItemType(std::uint8_t code);

}  // namespace model
