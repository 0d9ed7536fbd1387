/*
 * Turns a font request into a loaded font and forwards measuring and drawing to it. GetFont maps
 * family and size to a cache key, tries the font used last, then the list, and only then has
 * FontFileName build a path and loads the file. The scope object owns the engine and publishes it
 * through the global pointer that CurrentPixelTextFontEngine reads.
 */
#include "render/pixel_text_font_engine.h"

#include <QDir>
#include <QFileInfo>

#include "platform/program_folder.h"
#include "render/pixel_font_errors.h"

namespace render {

TPixelTextFontEngine *PixelTextFontEngine = nullptr;

namespace {

bool IsPlainName(const QString &name)
{
    return !name.contains('/') && !name.contains('\\') && !name.contains(QStringLiteral(".."))
        && !name.contains(QChar(0));
}

}  // namespace

TPixelTextFontEngine::TPixelTextFontEngine(const QString &folder) : folder_(folder) {}

TPixelTextFontEngine::~TPixelTextFontEngine() { Clear(); }

QString TPixelTextFontEngine::FontFileName(const QString &name, int number, bool bold) const
{
    if (!IsPlainName(name))
        throw EPixelFontError(QStringLiteral("Pixel font name \"%1\" is not a plain name.").arg(name));
    // Family "mono", number 9 and bold give mono_bold_9.pf.
    const QString fileName = name + '_' + (bold ? QStringLiteral("bold_") : QString()) + QString::number(number)
        + QStringLiteral(".pf");
    if (!QFileInfo::exists(folder_ + fileName)) {
        const QStringList present = QDir(folder_).entryList(QDir::Files);
        for (const QString &candidate : present) {
            if (candidate.compare(fileName, Qt::CaseInsensitive) == 0)
                return folder_ + candidate;
        }
    }
    // With no match at all the exact path is returned, and the open in LoadFromFile then fails
    // with that path in its message.
    return folder_ + fileName;
}

const TPixelTextFont &TPixelTextFontEngine::GetFont(const QString &name, int size, bool bold)
{
    int number = size - 3;
    QString family = name;
    // Size 9 gives number 6 and is mapped here, size 10 gives 7 and keeps its family. Mapping
    // before the lookup lets all small sizes share one cached font.
    if (number <= 6) {
        family = QStringLiteral("common");
        bold = false;
        number = 6;
    }
    if (last_ && last_->SameFont(family, number, bold))
        return *last_;
    for (const auto &font : fonts_) {
        if (font->SameFont(family, number, bold)) {
            last_ = font.get();
            return *font;
        }
    }
    auto font = std::make_unique<TPixelTextFont>(family, number, bold);
    // Loading before the list is touched means a failed load leaves the cache and last_ as they
    // were.
    font->LoadFromFile(FontFileName(family, number, bold));
    last_ = font.get();
    fonts_.push_back(std::move(font));
    return *last_;
}

int TPixelTextFontEngine::GetCharWidth(const QString &name, int size, bool bold, int scale, int code)
{
    return GetFont(name, size, bold).GetCharWidth(scale, code);
}

std::pair<int, int> TPixelTextFontEngine::GetLineMetrics(const QString &name, int size, bool bold, int scale)
{
    return GetFont(name, size, bold).GetLineMetrics(scale);
}

void TPixelTextFontEngine::DrawChar(QPainter &canvas, const QString &name, int size, bool bold, int scale, int x,
                                    int y, int code)
{
    GetFont(name, size, bold).DrawChar(canvas, scale, x, y, code);
}

void TPixelTextFontEngine::Clear()
{
    // last_ points into fonts_, and references handed out by GetFont end here too.
    last_ = nullptr;
    fonts_.clear();
}

TPixelTextFontEngineScope::TPixelTextFontEngineScope()
    : TPixelTextFontEngineScope(platform::BesideProgram(QStringLiteral("pixelfont")))
{
}

TPixelTextFontEngineScope::TPixelTextFontEngineScope(const QString &folder)
    : engine_(std::make_unique<TPixelTextFontEngine>(folder))
{
    PixelTextFontEngine = engine_.get();
}

// The body runs before engine_ is destroyed, so the global is cleared while the engine still
// exists.
TPixelTextFontEngineScope::~TPixelTextFontEngineScope() { PixelTextFontEngine = nullptr; }

TPixelTextFontEngine &CurrentPixelTextFontEngine()
{
    if (!PixelTextFontEngine)
        throw EPixelFontError("No pixel font engine exists.");
    return *PixelTextFontEngine;
}

}  // namespace render
