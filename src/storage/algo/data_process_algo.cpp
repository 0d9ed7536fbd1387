#include "storage/algo/data_process_algo.h"

#include <cmath>

namespace storage {

void TDataProcessAlgo::FireEncodeProgress(std::int32_t Percent) const {
    if (OnEncodeProgress) OnEncodeProgress(Owner, Percent);
}

void TDataProcessAlgo::FireDecodeProgress(std::int32_t Percent) const {
    if (OnDecodeProgress) OnDecodeProgress(Owner, Percent);
}

std::int32_t ProgressPercent(std::int64_t Done, std::int64_t Total) {
    if (Total == 0) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int32_t>(
        std::nearbyint(static_cast<double>(Done) / static_cast<double>(Total) * 100.0));
}

}  // namespace storage
