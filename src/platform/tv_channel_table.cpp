/*
 * Finds the carrier in hertz: a table for the unevenly spaced channels 2 to 6, and 6 MHz steps
 * within each higher band.
 */
#include "platform/tv_channel_table.h"

namespace platform {

std::optional<qint64> TvChannelFrequency(int Channel)
{
    constexpr qint64 kMHz = 1000000;
    constexpr qint64 kLowVhf[] = {55250000, 61250000, 67250000, 77250000, 83250000};  // 2 to 6
    if (Channel >= 2 && Channel <= 6)
        return kLowVhf[Channel - 2];
    if (Channel >= 7 && Channel <= 13)
        return 175250000 + (Channel - 7) * 6 * kMHz;
    // Channel 20 gives 471.25 + 6 * 6 = 507.25 MHz.
    if (Channel >= 14 && Channel <= 69)
        return 471250000 + (Channel - 14) * 6 * kMHz;
    return std::nullopt;
}

}  // namespace platform
