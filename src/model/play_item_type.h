// The play-item kind codes. A code chooses a play item's edit dialog, its
// preview player and the kind the package writer writes; 0 is the code of a
// new item that has no kind yet, and the codes between the listed ones are
// not assigned.
//
// kPlayItemTypes is the one list of the kinds the suite edits, previews and
// publishes. Every table by kind (edit dialogs, writers, players,
// thumbnails) is checked against it by its tests, so a new kind joins the
// suite by a row here and one entry in each of those tables.
#pragma once

#include <array>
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

inline constexpr std::array kPlayItemTypes = {
    TPlayItemType::VideoFile,    TPlayItemType::VideoStream,      TPlayItemType::VideoSignal,
    TPlayItemType::FlashFile,    TPlayItemType::Web,              TPlayItemType::ImageFile,
    TPlayItemType::GifImageFile, TPlayItemType::TextFile,         TPlayItemType::Text,
    TPlayItemType::PixelText,    TPlayItemType::MSWordFile,       TPlayItemType::MSExcelFile,
    TPlayItemType::SubtitleTextFile, TPlayItemType::MultiLineTextFile, TPlayItemType::RSSText,
    TPlayItemType::Database,     TPlayItemType::Clock,            TPlayItemType::Timer,
    TPlayItemType::Weather,      TPlayItemType::Sensor,           TPlayItemType::Noise,
    TPlayItemType::ExternalProgram, TPlayItemType::Pis,
};

// The byte a play item stores for the kind.
constexpr std::uint8_t PlayItemTypeCode(TPlayItemType kind)
{
    return static_cast<std::uint8_t>(kind);
}

// True for the codes of kPlayItemTypes (not for 0).
bool IsPlayItemType(std::uint8_t code);

}  // namespace model
