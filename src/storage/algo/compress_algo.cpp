/*
 * Default level handling for modules without levels: setting does nothing, reading gives 1.
 */
#include "storage/algo/compress_algo.h"

namespace storage {

void TCompressAlgo::SetLevel(std::uint8_t) {}

std::uint8_t TCompressAlgo::GetLevel() const { return 1; }

}  // namespace storage
