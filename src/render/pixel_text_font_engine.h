// The process-wide pixel font engine: finds, loads and caches the pixel fonts
// (one file per family, size number and weight in the folder "pixelfont"
// beside the program) and answers what layout asks of them.
//
// File of a font: <folder><family>_[bold_]<point size - 3>.pf; a point size of
// 9 or less always gives the regular "common" font, common_6.pf. A family
// name is used in a path only when it is a plain name (no "/", "\" or "..").
// When no file of exactly that name exists, a file whose name differs only in
// letter case is taken, as a case-blind file system would.
//
// Fonts load on first use and stay until the engine goes; a failed load leaves
// no trace and the next request tries the file again. Every pixel-text call
// goes through the global PixelTextFontEngine, which a program creates by
// holding a TPixelTextFontEngineScope for its whole run. Interface thread only.
#pragma once

#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "render/pixel_text_font.h"

class QPainter;

namespace render {

class TPixelTextFontEngine {
public:
    // `folder` ends with "/".
    explicit TPixelTextFontEngine(const QString &folder);
    ~TPixelTextFontEngine();

    const QString &Folder() const { return folder_; }

    // Sizes are point sizes. Raises EPixelFontError or EFileOpenError.
    const TPixelTextFont &GetFont(const QString &name, int size, bool bold);
    int GetCharWidth(const QString &name, int size, bool bold, int scale, int code);
    std::pair<int, int> GetLineMetrics(const QString &name, int size, bool bold, int scale);
    void DrawChar(QPainter &canvas, const QString &name, int size, bool bold, int scale, int x, int y,
                  int code);

    void Clear();

    // The path of the font file for a family, size number (point size - 3)
    // and weight; raises EPixelFontError for a name that is no plain name.
    QString FontFileName(const QString &name, int number, bool bold) const;

private:
    QString folder_;
    std::vector<std::unique_ptr<TPixelTextFont>> fonts_;
    const TPixelTextFont *last_ = nullptr;
};

extern TPixelTextFontEngine *PixelTextFontEngine;

// Creates PixelTextFontEngine and frees it (the global back to nullptr) when
// it goes. Without a folder the engine reads the folder "pixelfont" beside
// the program. Only one may exist at a time.
class TPixelTextFontEngineScope {
public:
    TPixelTextFontEngineScope();
    explicit TPixelTextFontEngineScope(const QString &folder);
    ~TPixelTextFontEngineScope();
    TPixelTextFontEngineScope(const TPixelTextFontEngineScope &) = delete;
    TPixelTextFontEngineScope &operator=(const TPixelTextFontEngineScope &) = delete;

private:
    std::unique_ptr<TPixelTextFontEngine> engine_;
};

// The global engine; raises EPixelFontError when no scope holds one.
TPixelTextFontEngine &CurrentPixelTextFontEngine();

}  // namespace render
