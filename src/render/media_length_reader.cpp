/*
 * Asks a MediaInfo library, bound at run time, for the duration of a media file. MediaLength first
 * has Load fill a table of function pointers, then creates a library handle for the one request,
 * opens the file, parses the answer and releases the handle. The result of the first load attempt
 * is kept in tried_ and library_ and decides every later call.
 */
#include "render/media_length_reader.h"

#include <dlfcn.h>

#include <cmath>
#include <limits>

namespace render {

// The library's narrow-character entry points (MediaInfoDLL.h).
struct TMediaLengthReader::TLibrary {
    using NewFn = void *(*)();
    using DeleteFn = void (*)(void *);
    using OptionFn = const char *(*)(void *, const char *, const char *);
    using OpenFn = size_t (*)(void *, const char *);
    using CloseFn = void (*)(void *);
    // (handle, stream kind, stream number, parameter, kind of info, kind of search)
    using GetFn = const char *(*)(void *, int, size_t, const char *, int, int);

    void *handle = nullptr;
    NewFn New = nullptr;
    DeleteFn Delete = nullptr;
    OptionFn Option = nullptr;
    OpenFn Open = nullptr;
    CloseFn Close = nullptr;
    GetFn Get = nullptr;
};

namespace {

constexpr int StreamGeneral = 0;
constexpr int InfoName = 0;
constexpr int InfoText = 1;

template <class Fn>
bool Resolve(void *handle, const char *name, Fn &fn)
{
    fn = reinterpret_cast<Fn>(dlsym(handle, name));
    return fn != nullptr;
}

}  // namespace

TMediaLengthReader::TMediaLengthReader(const QString &libraryName) : libraryName_(libraryName) {}

TMediaLengthReader::~TMediaLengthReader()
{
    if (library_) {
        // The library handle is stored in the table, so it is closed before the table is deleted.
        dlclose(library_->handle);
        delete library_;
    }
}

TMediaLengthReader &TMediaLengthReader::Instance()
{
    static TMediaLengthReader reader;
    return reader;
}

bool TMediaLengthReader::Load()
{
    if (tried_)
        return library_ != nullptr;
    // Set before the attempt, so that a failed load is not repeated for each file.
    tried_ = true;
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps
    // the library's symbols out of other libraries' lookups.
    void *handle = dlopen(libraryName_.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    auto *library = new TLibrary;
    library->handle = handle;
    // All six functions must be found. library_ is set only afterwards, so MediaLength never meets
    // a partly filled table.
    if (!Resolve(handle, "MediaInfoA_New", library->New) || !Resolve(handle, "MediaInfoA_Delete", library->Delete)
        || !Resolve(handle, "MediaInfoA_Option", library->Option) || !Resolve(handle, "MediaInfoA_Open", library->Open)
        || !Resolve(handle, "MediaInfoA_Close", library->Close) || !Resolve(handle, "MediaInfoA_Get", library->Get)) {
        dlclose(handle);
        delete library;
        return false;
    }
    library_ = library;
    return true;
}

int TMediaLengthReader::MediaLength(const QString &fileName)
{
    if (fileName.isEmpty() || !Load())
        return 0;
    void *info = library_->New();
    if (!info)
        return 0;
    // Must come before Open, whose path is passed as UTF-8.
    library_->Option(info, "CharSet", "UTF-8");
    double milliseconds = 0;
    if (library_->Open(info, fileName.toUtf8().constData()) != 0) {
        const char *text = library_->Get(info, StreamGeneral, 0, "Duration", InfoText, InfoName);
        bool ok = false;
        const double value = text ? QString::fromUtf8(text).trimmed().toDouble(&ok) : 0;
        if (ok && std::isfinite(value) && value > 0)
            milliseconds = value;
        library_->Close(info);
    }
    library_->Delete(info);
    // Converting a double beyond the int range is undefined, so it is capped at 2147483647.
    // Fractions are cut off: 1234.9 gives 1234.
    return milliseconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                           : static_cast<int>(milliseconds);
}

}  // namespace render
