#include "model/play_item_type.h"

namespace model {

bool IsPlayItemType(std::uint8_t code)
{
    switch (static_cast<TPlayItemType>(code)) {
    case TPlayItemType::VideoFile:
    case TPlayItemType::VideoStream:
    case TPlayItemType::VideoSignal:
    case TPlayItemType::FlashFile:
    case TPlayItemType::Web:
    case TPlayItemType::ImageFile:
    case TPlayItemType::GifImageFile:
    case TPlayItemType::TextFile:
    case TPlayItemType::Text:
    case TPlayItemType::PixelText:
    case TPlayItemType::MSWordFile:
    case TPlayItemType::MSExcelFile:
    case TPlayItemType::SubtitleTextFile:
    case TPlayItemType::MultiLineTextFile:
    case TPlayItemType::RSSText:
    case TPlayItemType::Database:
    case TPlayItemType::Clock:
    case TPlayItemType::Timer:
    case TPlayItemType::Weather:
    case TPlayItemType::Sensor:
    case TPlayItemType::Noise:
    case TPlayItemType::ExternalProgram:
    case TPlayItemType::Pis:
        return true;
    case TPlayItemType::None:
        break;
    }
    return false;
}

}  // namespace model
