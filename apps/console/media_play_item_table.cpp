/*
 * Picks a play item's kind and settings from a constant table, each row pairing a set of
 * extensions with a kind and a function that applies its settings. ConfigureMediaPlayItem finds
 * the row, sets the fields common to all kinds and then runs the row's function. Only the file's
 * name is examined; its contents are not read.
 */
#include "media_play_item_table.h"

#include <QFileInfo>
#include <initializer_list>

#include "console_errors.h"
#include "model/play_item.h"
#include "model/play_item_type.h"

namespace console {

namespace {

using model::TPlayItem;
using model::TPlayItemType;

// Extensions does not own its elements, so rows belong in a static table like the one below.
// Configure is a plain function pointer, which a lambda converts to only while it captures
// nothing.
struct TMediaKind {
    std::initializer_list<const char *> Extensions;
    TPlayItemType Kind;
    void (*Configure)(TPlayItem &Play);
};

// Every field a row leaves alone stays as a new play item has it: zero or empty.
const TMediaKind kMediaKinds[] = {
    {{".mpg", ".mpeg", ".avi", ".wmv", ".rmvb", ".vob"}, TPlayItemType::VideoFile,
     [](TPlayItem &play) {
         play.SetAspectRatio(1);
         play.SetOrientation(1);
     }},
    {{".swf"}, TPlayItemType::FlashFile,
     [](TPlayItem &play) {
         play.SetAspectRatio(1);
         play.SetPlayTimeType(0);
         play.SetRepeatTimes(1);
         play.SetPlayTime(10);
     }},
    {{".bmp", ".jpg", ".jpeg", ".png"}, TPlayItemType::ImageFile,
     [](TPlayItem &play) {
         play.SetAspectRatio(1);
         play.SetStayTime(10);
     }},
    {{".gif"}, TPlayItemType::GifImageFile, [](TPlayItem &play) { play.SetAspectRatio(1); }},
    {{".txt"}, TPlayItemType::TextFile,
     [](TPlayItem &play) {
         play.SetAlign(1);
         play.SetFontSize(28);
         play.SetFontColor(16777215);
         play.SetMoveSpeed(50);
         play.SetStayTime(10);
         play.SetBackgroundMode(0);
         play.SetBackgroundColor1(0);
         play.SetBackgroundImage(QString());
     }},
    {{".doc"}, TPlayItemType::MSWordFile,
     [](TPlayItem &play) {
         play.SetBackgroundColor1(12632256);
         play.SetMoveSpeed(50);
     }},
};

// Compares whole extensions, dot included, and returns the first matching row or nullptr. The
// pointer stays valid because the table is static.
const TMediaKind *FindKind(const QString &extension)
{
    for (const TMediaKind &kind : kMediaKinds) {
        for (const char *candidate : kind.Extensions) {
            if (extension.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
                return &kind;
        }
    }
    return nullptr;
}

}  // namespace

void ConfigureMediaPlayItem(TPlayItem &Play, const QString &FileName)
{
    const QFileInfo info(FileName);
    // Only the part after the last dot counts: "a.b.MPG" has the suffix "MPG", is looked up as
    // ".MPG" and gets the caption "a.b".
    const QString suffix = info.suffix();
    const TMediaKind *kind = suffix.isEmpty() ? nullptr : FindKind(QLatin1Char('.') + suffix);
    // Thrown before any field of Play is set; a name without an extension ends here too.
    if (!kind)
        throw EMediaFileError(QStringLiteral("Not support this file format: [%1].").arg(FileName));
    Play.SetPlayItemType(static_cast<std::uint8_t>(kind->Kind));
    Play.SetCaption(info.completeBaseName());
    Play.SetFileName(FileName);
    kind->Configure(Play);
}

}  // namespace console
