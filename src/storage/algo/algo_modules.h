// The two module registries of the engine and their registration calls. Each
// registry comes into being on first use with the engine's own modules in
// registration order: compression "ZLIB"; ciphers "Blowfish", "Twofish",
// "Gost". Further modules are added with AddCompressModule / AddEncryptModule
// before any database is opened, e.g.
//   AddCompressModule(CompressModules().ClassOf<TMyAlgo>(), "MYALGO");
#pragma once

#include "storage/algo/compress_algo.h"
#include "storage/algo/encrypt_algo.h"
#include "storage/algo/module_registry.h"

#include <string>

namespace storage {

using TCompressModules = TModuleRegistry<TCompressAlgo>;
using TEncryptModules = TModuleRegistry<TEncryptAlgo>;
using TCompressModuleClass = TCompressModules::TModuleClass;
using TEncryptModuleClass = TEncryptModules::TModuleClass;

TCompressModules &CompressModules();
TEncryptModules &EncryptModules();

void AddCompressModule(const TCompressModuleClass &ModuleClass, const std::string &Name);
void AddEncryptModule(const TEncryptModuleClass &ModuleClass, const std::string &Name);

}  // namespace storage
