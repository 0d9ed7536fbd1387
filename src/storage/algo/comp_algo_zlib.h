// TCompAlgo_Zlib: the compression module registered as "ZLIB". Stored form: a
// little-endian int32 N, then either a zlib stream (RFC 1950) that inflates to
// exactly N bytes (N > 0) or the -N bytes stored unchanged (N < 0, used when
// deflate does not make the data smaller). Empty data is stored as no bytes at
// all. Level codes: 0 best (zlib 9), 1 zlib's default, 2 and 3 fastest (1),
// anything else stored deflate blocks (0). DecodeData refuses an N larger than
// deflate's maximum expansion of the stored bytes allows, before allocating.
#pragma once

#include "storage/algo/compress_algo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace storage {

// The module keeps its zlib coding state and output buffer from one value to
// the next (reset before each use, which zlib makes equal to a fresh start),
// since setting them up costs far more than coding a short value. One module
// object codes for one caller at a time.
class TCompAlgo_Zlib : public TCompressAlgo {
public:
    explicit TCompAlgo_Zlib(void *Owner);
    ~TCompAlgo_Zlib() override;

    void EncodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) override;
    void DecodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) override;
    void SetLevel(std::uint8_t Value) override { Level = Value; }
    std::uint8_t GetLevel() const override { return Level; }

    // The zlib level that a level code stands for.
    static int ZlibLevel(std::uint8_t LevelCode);

    std::uint8_t Level = 1;

private:
    struct TDeflater;
    struct TInflater;
    std::unique_ptr<TDeflater> deflater_;
    std::unique_ptr<TInflater> inflater_;
    std::vector<std::uint8_t> output_;
};

}  // namespace storage
