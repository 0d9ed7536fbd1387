// TCompressMgr: the compression manager over the compression registry. An
// unknown module name raises EDatabaseError "Compression algorithm module
// '<name>' not found" and keeps the current module.
#pragma once

#include "storage/algo/compress_algo.h"
#include "storage/algo/data_process_mgr.h"

namespace storage {

class TCompressMgr : public TDataProcessMgr {
public:
    using TDataProcessMgr::TDataProcessMgr;

    std::int32_t FindModule(const std::string &Name) const override;
    void SelectModule(const std::string &Name) override;

    // The current module, null before the first SelectModule.
    TCompressAlgo *CompressModule() const;
};

}  // namespace storage
