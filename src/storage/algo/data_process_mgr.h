// TDataProcessMgr: drives the current module of one kind for one database (the
// file layer keeps a compression and a cipher manager per open database) or
// for a single buffer job (FileIO null). The manager owns its module, which
// lives from the first SelectModule until another class is selected. When
// FileIO is set, every new module's progress events are bound to the handlers
// given at construction (the file layer's), with FileIO as Sender. Using the
// manager before a module is selected raises EDatabaseError "General error".
// Not thread-safe: the file layer serialises all use of a database's managers.
#pragma once

#include "storage/algo/data_process_algo.h"
#include "storage/algo/module_registry.h"
#include "storage/algo/progress_event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace storage {

class TStream;

class TDataProcessMgr {
public:
    explicit TDataProcessMgr(void *FileIO, TOnProgressEvent OnEncodeProgress = {},
                             TOnProgressEvent OnDecodeProgress = {});
    virtual ~TDataProcessMgr();
    TDataProcessMgr(const TDataProcessMgr &) = delete;
    TDataProcessMgr &operator=(const TDataProcessMgr &) = delete;

    // The registry index of Name; the base answers -1.
    virtual std::int32_t FindModule(const std::string &Name) const;
    virtual void SelectModule(const std::string &Name) = 0;
    virtual void EncodeData(TStream *Source, TStream *Dest, std::int32_t DataSize);
    virtual void DecodeData(TStream *Source, TStream *Dest, std::int32_t DataSize);

    void *const FileIO;

protected:
    // The current module, or EDatabaseError "General error" when none.
    TDataProcessAlgo &CurrentModule() const;

    // Keeps the current module when it is of the class registered at Index,
    // else replaces it by a new one of that class.
    template <class Base>
    void SelectFrom(const TModuleRegistry<Base> &Registry, std::int32_t Index) {
        const auto &entry = Registry[Index];
        const TDataProcessAlgo *current = Module.get();
        if (current && std::type_index(typeid(*current)) == entry.Class.Type) return;
        Module.reset();
        std::unique_ptr<Base> created = entry.Class.Create(FileIO);
        BindProgress(*created);
        Module = std::move(created);
    }

    std::unique_ptr<TDataProcessAlgo> Module;

private:
    void BindProgress(TDataProcessAlgo &NewModule) const;

    TOnProgressEvent onEncodeProgress_;
    TOnProgressEvent onDecodeProgress_;
};

}  // namespace storage
