// The play length of a video or Flash file, read with libmediainfo
// ("libmediainfo.so.0"), which is loaded with dlopen on the first request and
// kept until the reader goes. Paths and texts pass as UTF-8. A missing
// library, a file it cannot open or a length that is not a number all give 0,
// and nothing is reported: callers show such a file as having no length.
// The spot dialogs, the spot play editor and the statistics share the one
// process-wide reader (Instance). Interface thread only.
#pragma once

#include <QString>

namespace render {

class TMediaLengthReader {
public:
    static inline const QString DefaultLibraryName = QStringLiteral("libmediainfo.so.0");

    // libraryName: the shared library to load, by file name or path.
    explicit TMediaLengthReader(const QString &libraryName = DefaultLibraryName);
    ~TMediaLengthReader();
    TMediaLengthReader(const TMediaLengthReader &) = delete;
    TMediaLengthReader &operator=(const TMediaLengthReader &) = delete;

    // The "Duration" of the general stream in milliseconds; 0 on any failure.
    int MediaLength(const QString &fileName);

    static TMediaLengthReader &Instance();

private:
    struct TLibrary;

    bool Load();

    QString libraryName_;
    bool tried_ = false;
    TLibrary *library_ = nullptr;
};

}  // namespace render
