/*
 * Resolves the module's function table through dlopen and dlsym and hands out a reference to it.
 */
#include "media_module.h"

#include <QFile>

#include <dlfcn.h>

#include "convert_error.h"
#include "platform/program_folder.h"

const TMediaModuleFunctions &MediaModule()
{
    // Runs once per process, and a null result is kept too: after a failed load, later calls raise
    // again without another try.
    static const TMediaModuleFunctions *functions = [] {
        const QByteArray path = QFile::encodeName(platform::ProgramDir() + QLatin1String(kMediaModuleFileName));
        void *module = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module)
            return static_cast<const TMediaModuleFunctions *>(nullptr);
        using TEntry = const TMediaModuleFunctions *(*)();
        const auto entry = reinterpret_cast<TEntry>(::dlsym(module, kMediaModuleEntry));
        return entry ? entry() : nullptr;
    }();
    if (!functions)
        throw EConvertError("Cannot load the media module.");
    return *functions;
}
