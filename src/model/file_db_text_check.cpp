/*
 * Walks the project tree depth first and raises on the first text that is too long for its String
 * column, so a return without an exception means every measured text fits. Each level passes down
 * a readable path that grows by one item per step, and Check puts that path into the error
 * message. Nothing in the tree is changed. The column names repeat those of the table schema by
 * hand, so the two must be kept in step.
 */
#include "model/file_db_text_check.h"

#include "model/file_db_errors.h"
#include "model/file_db_schema.h"

namespace model {

namespace {

// Both placeholders are filled in a single call, so a name that itself contains "%1" is not
// mistaken for a placeholder here.
QString Named(const char *kind, const QString &name)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(kind), name);
}

// For items without a caption. The index counts from zero but people count from one, so index 0 of
// "window" reads "window 1".
QString Numbered(const char *kind, int index)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(index + 1);
}

QString Below(const QString &path, const QString &item) { return path + QStringLiteral(" / ") + item; }

// Exactly 255 bytes still passes. The limit is on bytes, not characters: 85 Chinese characters of
// three bytes each make 255 and fit, while 100 of them make 300 and are refused.
void Check(const QString &path, const char *column, const QString &text)
{
    const qsizetype bytes = text.toUtf8().size();
    if (bytes <= kFileDBStringSize)
        return;
    throw EFileDBTextTooLong(QStringLiteral("The text of \"%1\" of %2 is %3 bytes long; a project file keeps at most %4.")
                                 .arg(QLatin1String(column), path)
                                 .arg(bytes)
                                 .arg(kFileDBStringSize));
}

void CheckPeriod(const QString &path, const TCustomPeriodItem &period)
{
    Check(path, "datefilterweek", period.DateFilterWeek());
    Check(path, "datefiltermonth", period.DateFilterMonth());
}

// Checks the item's own texts first, then its periods, then its related plays. "internaltext" is
// left out because it is a Memo.
void CheckPlay(const QString &path, const TPlayItem &play)
{
    Check(path, "caption", play.Caption());
    Check(path, "filename", play.FileName());
    Check(path, "fontname", play.FontName());
    Check(path, "backgroundimage", play.BackgroundImage());
    Check(path, "relatedtouchscreentype", play.RelatedTouchScreenType());
    Check(path, "relatedtouchscreenfilename", play.RelatedTouchScreenFileName());
    for (int i = 0; i < play.GetPeriodCount(); ++i)
        CheckPeriod(Below(path, Numbered("play period", i)), *play.GetPeriod(i));
    for (int i = 0; i < play.GetRelatedPlayCount(); ++i) {
        const TPlayItem &related = *play.GetRelatedPlay(i);
        // A related play is itself a play item, so the same function checks it, to whatever depth
        // the tree has, and the path gains one "related play" step per level.
        CheckPlay(Below(path, Named("related play", related.Caption())), related);
    }
}

// The window table has no String column, so only the play items and spots below it need measuring.
void CheckWindow(const QString &path, const TWindowItem &window)
{
    for (int i = 0; i < window.GetPlayCount(); ++i) {
        const TPlayItem &play = *window.GetPlay(i);
        CheckPlay(Below(path, Named("play item", play.Caption())), play);
    }
    for (int i = 0; i < window.GetSpotCount(); ++i) {
        const TSpotItem &spot = *window.GetSpot(i);
        const QString spotPath = Below(path, Named("spot", spot.Caption()));
        Check(spotPath, "caption", spot.Caption());
        Check(spotPath, "filename", spot.FileName());
        for (int p = 0; p < spot.GetPeriodCount(); ++p)
            CheckPeriod(Below(spotPath, Numbered("spot period", p)), *spot.GetPeriod(p));
    }
}

void CheckScript(const QString &path, const TScriptItem &script)
{
    Check(path, "filtertext", script.FilterText());
    for (int i = 0; i < script.GetPeriodCount(); ++i)
        CheckPeriod(Below(path, Numbered("period", i)), *script.GetPeriod(i));
    for (int i = 0; i < script.GetProgramCount(); ++i) {
        const TProgramItem &program = *script.GetProgram(i);
        const QString programPath = Below(path, Named("program", program.Caption()));
        Check(programPath, "caption", program.Caption());
        for (int w = 0; w < program.GetWindowCount(); ++w)
            CheckWindow(Below(programPath, Numbered("window", w)), *program.GetWindow(w));
    }
}

void CheckRegion(const QString &path, const TRegionItem &region)
{
    Check(path, "regionname", region.RegionName());
    Check(path, "regioncode", region.RegionCode());
    const TContentItem &content = *region.Content();
    // The content appears in the path only for its own caption. Its schedules are named directly
    // under the region, which stays unambiguous because a region has a single content.
    Check(Below(path, Named("content", content.Caption())), "caption", content.Caption());
    for (int i = 0; i < content.GetScriptCount(); ++i)
        CheckScript(Below(path, Numbered("schedule", i)), *content.GetScript(i));
    // Child regions come last, after everything the region itself holds, so an error in a parent
    // is reported before one in its children.
    for (int i = 0; i < region.GetChildCount(); ++i) {
        const TRegionItem &child = *region.GetChild(i);
        CheckRegion(Below(path, Named("region", child.RegionName())), child);
    }
}

}  // namespace

void TFileDBTextCheck::CheckTree(const TRegionItem &root)
{
    CheckRegion(Named("region", root.RegionName()), root);
}

}  // namespace model
