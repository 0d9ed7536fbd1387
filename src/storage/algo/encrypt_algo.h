// TEncryptAlgo: a cipher module. EncodeBytes and DecodeBytes code a buffer in
// place or into another; EncodeData and DecodeData code a stream through one
// 4096-byte buffer, chunk by chunk, so Source and Dest may be the same stream.
// The chaining state runs on across calls until Reset.
#pragma once

#include "storage/algo/data_process_algo.h"

#include <cstdint>
#include <string>

namespace storage {

class TEncryptAlgo : public TDataProcessAlgo {
public:
    using TDataProcessAlgo::TDataProcessAlgo;

    // Source null: nothing. Dest null: in place. DataSize < 0: the whole of
    // Source from its start; otherwise DataSize bytes from both streams'
    // current positions.
    void EncodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) override;
    void DecodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) override;

    virtual void SetMode(std::uint8_t Value);
    virtual std::uint8_t GetMode() const;
    virtual void SetPassword(const std::string &Value) = 0;
    virtual void Reset();
    virtual void EncodeBytes(const void *Source, void *Dest, std::int32_t Size) = 0;
    virtual void DecodeBytes(const void *Source, void *Dest, std::int32_t Size) = 0;

private:
    void CodeStream(TStream *Source, TStream *Dest, std::int32_t DataSize, bool Encoding);
};

}  // namespace storage
