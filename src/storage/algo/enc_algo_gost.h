// TEncAlgo_Gost: the cipher module registered as "Gost" (cipher TEnc_Gost).
#pragma once

#include "storage/algo/enc_gost.h"
#include "storage/algo/enc_algo_base.h"

#include <memory>

namespace storage {

class TEncAlgo_Gost : public TEncAlgo_Base {
public:
    explicit TEncAlgo_Gost(void *Owner) : TEncAlgo_Base(Owner, std::make_unique<TEnc_Gost>()) {}
};

}  // namespace storage
