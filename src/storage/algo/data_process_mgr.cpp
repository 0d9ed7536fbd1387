/*
 * Passes coding calls to the module currently held and gives a newly created module the stored
 * progress handlers. Both coding calls go through CurrentModule, so a missing module ends in the
 * same exception for either.
 */
#include "storage/algo/data_process_mgr.h"

#include "storage/algo/database_error.h"

#include <utility>

namespace storage {

TDataProcessMgr::TDataProcessMgr(void *FileIO, TOnProgressEvent OnEncodeProgress,
                                 TOnProgressEvent OnDecodeProgress)
    : FileIO(FileIO),
      onEncodeProgress_(std::move(OnEncodeProgress)),
      onDecodeProgress_(std::move(OnDecodeProgress)) {}

TDataProcessMgr::~TDataProcessMgr() = default;

std::int32_t TDataProcessMgr::FindModule(const std::string &) const { return -1; }

void TDataProcessMgr::EncodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) {
    CurrentModule().EncodeData(Source, Dest, DataSize);
}

void TDataProcessMgr::DecodeData(TStream *Source, TStream *Dest, std::int32_t DataSize) {
    CurrentModule().DecodeData(Source, Dest, DataSize);
}

TDataProcessAlgo &TDataProcessMgr::CurrentModule() const {
    if (!Module) throw EDatabaseError("General error");
    return *Module;
}

void TDataProcessMgr::BindProgress(TDataProcessAlgo &NewModule) const {
    // Without a FileIO the handlers stay unset, and the module's Fire methods then skip the call.
    if (FileIO == nullptr) return;
    // Copied rather than moved, because the next selected module needs the same handlers.
    NewModule.OnEncodeProgress = onEncodeProgress_;
    NewModule.OnDecodeProgress = onDecodeProgress_;
}

}  // namespace storage
