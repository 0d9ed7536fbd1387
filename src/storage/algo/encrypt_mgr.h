// TEncryptMgr: the cipher manager over the cipher registry. Every coding call
// (EncodeData, DecodeData, EncodeBytes, DecodeBytes) is followed by Reset, so
// every coded item starts from the chaining state that the key set-up left.
// An unknown module name raises EDatabaseError "Encryption algorithm module
// '<name>' not found" and keeps the current module (and its key).
#pragma once

#include "storage/algo/data_process_mgr.h"
#include "storage/algo/encrypt_algo.h"

#include <cstdint>
#include <string>

namespace storage {

class TEncryptMgr : public TDataProcessMgr {
public:
    using TDataProcessMgr::TDataProcessMgr;

    std::int32_t FindModule(const std::string &Name) const override;
    void SelectModule(const std::string &Name) override;
    void EncodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) override;
    void DecodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) override;
    virtual void EncodeBytes(const void *Source, void *Dest, std::int32_t Size);
    virtual void DecodeBytes(const void *Source, void *Dest, std::int32_t Size);

    void SetMode(std::uint8_t Value);
    void SetPassword(const std::string &Value);
    void Reset();

    // The current module, null before the first SelectModule.
    TEncryptAlgo *EncryptModule() const;

private:
    TEncryptAlgo &CurrentCipher() const;
};

}  // namespace storage
