/*
 * Checks that a transfer's time limit is a fixed base plus the time its body takes at the slowest
 * rate.
 */
#include "platform/transfer_time_limit.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TransferTimeLimitTest, GivesTheBaseAndTheBodyAtTheSlowestRate)
{
    // The defaults are 120000 ms and 16384 bytes a second: 5242880 bytes take 320 s, which gives
    // 440000.
    struct Case {
        TTransferTimeLimit limit;
        qint64 bodyBytes;
        qint64 milliseconds;
    } cases[] = {
        {{}, 0, 120000},
        {{}, 16384, 121000},
        {{}, 5242880, 440000},
        {{}, qint64(1) << 30, 120000 + 65536000},
        {{200, 1000}, 0, 200},
        {{200, 1000}, 500, 700},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.limit.Milliseconds(c.bodyBytes), c.milliseconds) << c.bodyBytes;
}

}  // namespace
}  // namespace platform
