// TCompressAlgo: a compression module. EncodeData compresses the whole of
// Source into Dest, DecodeData expands it back; the level is the database's
// level code, whose meaning is the module's own (the base ignores it).
#pragma once

#include "storage/algo/data_process_algo.h"

#include <cstdint>

namespace storage {

class TCompressAlgo : public TDataProcessAlgo {
public:
    using TDataProcessAlgo::TDataProcessAlgo;

    virtual void SetLevel(std::uint8_t Value);
    virtual std::uint8_t GetLevel() const;
};

}  // namespace storage
