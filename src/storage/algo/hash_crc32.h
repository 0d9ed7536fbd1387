// THash_CRC32: CRC-32 of ISO-HDLC / IEEE 802.3 (reflected polynomial EDB88320,
// initial value FFFFFFFF, final complement), table-driven over any length.
// The digest is the 32-bit value least significant byte first, so its
// hexadecimal text reads the value's bytes backwards (abc: "C2412435" for the
// value 352441C2).
#pragma once

#include "storage/algo/hash_xor32.h"

namespace storage {

class THash_CRC32 : public THash_XOR32 {
public:
    void Start() override;
    void Update(const void *Data, std::int32_t Size) override;
    void Finish() override;
};

}  // namespace storage
