// TEncAlgo_Blowfish: the cipher module registered as "Blowfish" (cipher TEnc_Blowfish).
#pragma once

#include "storage/algo/enc_blowfish.h"
#include "storage/algo/enc_algo_base.h"

#include <memory>

namespace storage {

class TEncAlgo_Blowfish : public TEncAlgo_Base {
public:
    explicit TEncAlgo_Blowfish(void *Owner) : TEncAlgo_Base(Owner, std::make_unique<TEnc_Blowfish>()) {}
};

}  // namespace storage
