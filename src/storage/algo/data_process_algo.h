// TDataProcessAlgo: the common base of the engine's compression and cipher
// modules. A module codes a stream into another; the registries create modules
// only through their factories, with the owner (the file layer, or null) that
// becomes the Sender of both progress events. The owner is not owned.
#pragma once

#include "storage/algo/progress_event.h"

#include <cstdint>

namespace storage {

class TStream;

class TDataProcessAlgo {
public:
    explicit TDataProcessAlgo(void *Owner) : Owner(Owner) {}
    virtual ~TDataProcessAlgo() = default;
    TDataProcessAlgo(const TDataProcessAlgo &) = delete;
    TDataProcessAlgo &operator=(const TDataProcessAlgo &) = delete;

    virtual void EncodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) = 0;
    virtual void DecodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) = 0;

    void *Owner;
    TOnProgressEvent OnEncodeProgress;
    TOnProgressEvent OnDecodeProgress;

protected:
    void FireEncodeProgress(std::int32_t Percent) const;
    void FireDecodeProgress(std::int32_t Percent) const;
};

// Round(Done / Total * 100) with ties to even; 0 when Total is 0.
std::int32_t ProgressPercent(std::int64_t Done, std::int64_t Total);

}  // namespace storage
