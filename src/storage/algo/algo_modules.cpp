/*
 * Holds the compression and cipher registries as function-local statics, each filled with its
 * built-in modules when first asked for. The Add functions go through the same accessors as every
 * other user, so they extend those very objects.
 */
#include "storage/algo/algo_modules.h"

#include "storage/algo/comp_algo_zlib.h"
#include "storage/algo/enc_algo_blowfish.h"
#include "storage/algo/enc_algo_gost.h"
#include "storage/algo/enc_algo_twofish.h"

namespace storage {

TCompressModules &CompressModules() {
    // The language runs this initializer once, even if several threads make the first call
    // together.
    static TCompressModules registry = [] {
        TCompressModules modules;
        modules.Add(TCompressModules::ClassOf<TCompAlgo_Zlib>(), "ZLIB");
        return modules;
    }();
    return registry;
}

TEncryptModules &EncryptModules() {
    static TEncryptModules registry = [] {
        TEncryptModules modules;
        modules.Add(TEncryptModules::ClassOf<TEncAlgo_Blowfish>(), "Blowfish");
        modules.Add(TEncryptModules::ClassOf<TEncAlgo_Twofish>(), "Twofish");
        modules.Add(TEncryptModules::ClassOf<TEncAlgo_Gost>(), "Gost");
        return modules;
    }();
    return registry;
}

void AddCompressModule(const TCompressModuleClass &ModuleClass, const std::string &Name) {
    // Calling the accessor first builds the registry if needed, so the built-in module comes ahead
    // of the added one even when this is the first use.
    CompressModules().Add(ModuleClass, Name);
}

void AddEncryptModule(const TEncryptModuleClass &ModuleClass, const std::string &Name) {
    EncryptModules().Add(ModuleClass, Name);
}

}  // namespace storage
