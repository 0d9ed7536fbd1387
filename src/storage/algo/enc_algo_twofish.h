// TEncAlgo_Twofish: the cipher module registered as "Twofish" (cipher TEnc_Twofish).
#pragma once

#include "storage/algo/enc_twofish.h"
#include "storage/algo/enc_algo_base.h"

#include <memory>

namespace storage {

class TEncAlgo_Twofish : public TEncAlgo_Base {
public:
    explicit TEncAlgo_Twofish(void *Owner) : TEncAlgo_Base(Owner, std::make_unique<TEnc_Twofish>()) {}
};

}  // namespace storage
