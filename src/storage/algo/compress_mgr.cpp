/*
 * Resolves a module name through the compression registry and lets the base class switch to it; a
 * failed lookup throws before the switch begins.
 */
#include "storage/algo/compress_mgr.h"

#include "storage/algo/algo_modules.h"
#include "storage/algo/database_error.h"

namespace storage {

std::int32_t TCompressMgr::FindModule(const std::string &Name) const {
    const std::int32_t index = CompressModules().IndexOf(Name);
    if (index < 0) throw EDatabaseError("Compression algorithm module '" + Name + "' not found");
    return index;
}

void TCompressMgr::SelectModule(const std::string &Name) {
    SelectFrom(CompressModules(), FindModule(Name));
}

TCompressAlgo *TCompressMgr::CompressModule() const {
    // The downcast relies on SelectModule filling Module from the compression registry.
    return static_cast<TCompressAlgo *>(Module.get());
}

}  // namespace storage
