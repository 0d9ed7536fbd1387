// The video carrier of an analogue TV channel, as a tuner is set by channel
// number: the broadcast channels 2 to 69 of NTSC-M (VHF 2 to 13, UHF 14 to
// 69). Other numbers have no frequency.
#pragma once

#include <QtGlobal>

#include <optional>

namespace platform {

std::optional<qint64> TvChannelFrequency(int Channel);

}  // namespace platform
