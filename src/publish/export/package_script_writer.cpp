/*
 * Writes one XML script for each region of a project tree and gathers the media the scripts refer
 * to. WriteRegionScripts checks the region codes, then walks the tree; a region's text is built in
 * memory, from scripts down through programs and windows to items, then saved and registered. An
 * item's attributes come from the writer of its kind. MediaCopy links the two outputs: it
 * registers and copies a source file and gives back the name to put in the script.
 */
#include "publish/export/package_script_writer.h"

#include <QFileInfo>
#include <QSet>

#include "core/date_time_text.h"
#include "core/temporary_file_list.h"
#include "model/content_item.h"
#include "model/custom_period_item.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/package/file_info_list.h"
#include "publish/package/package_export_errors.h"
#include "publish/package/package_member_file.h"
#include "publish/writers/play_item_attributes.h"
#include "publish/writers/play_item_writer_table.h"

namespace publish {

namespace {

// Minutes are nn, because mm is the month, as in the date format below.
const QString kTimeFormat = QStringLiteral("hh:nn:ss");
const QString kDateFormat = QStringLiteral("yyyy-mm-dd");

// The code becomes part of the script's file name in the temporary folder, so a separator or ".."
// could lead the file elsewhere. "A-01" passes and "A/01" does not. An empty code passes too and
// gives "script_.xml".
bool IsUsableInFileName(const QString &code)
{
    if (code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')) || code.contains(QLatin1String("..")))
        return false;
    for (const QChar c : code) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Throws at the first unusable or repeated code. With a repeated code two regions would share one
// file name. The set is common to the whole recursion, so regions at different depths are compared
// too, and with regard to case: "a1" and "A1" are different codes.
void CollectRegionCodes(const model::TRegionItem &region, QSet<QString> &codes)
{
    const QString code = region.GetFullRegionCode();
    if (!IsUsableInFileName(code)) {
        throw ERegionCodeError(
            QStringLiteral("The code of region \"%1\" can not be used in a file name.").arg(region.RegionName()));
    }
    if (codes.contains(code))
        throw ERegionCodeError(QStringLiteral("Two regions have the same code \"%1\".").arg(code));
    codes.insert(code);
    for (int i = 0; i < region.GetChildCount(); ++i)
        CollectRegionCodes(*region.GetChild(i), codes);
}

// Leaves out a script with no program, or with a single program that has no windows; neither holds
// a play item. Two programs are enough to keep a script, even if both are empty.
bool IsWritten(const model::TScriptItem &script)
{
    const int programs = script.GetProgramCount();
    return programs > 1 || (programs == 1 && script.GetProgram(0)->GetWindowCount() > 0);
}

}  // namespace

TPackageScriptWriter::TPackageScriptWriter(core::TTemporaryFileList &TemporaryFiles, TFileInfoList &Files,
                                           const QStringList &ExcludedFiles,
                                           const TPackageExportParameter &Parameter,
                                           const TPlayItemWriterTable &Writers)
    : Now([] { return core::NowDays(); }),
      temporaryFiles_(TemporaryFiles),
      files_(Files),
      excludedFiles_(ExcludedFiles),
      parameter_(Parameter),
      writers_(Writers)
{
}

void TPackageScriptWriter::CheckRegionCodes(const model::TRegionItem &Region)
{
    QSet<QString> codes;
    CollectRegionCodes(Region, codes);
}

void TPackageScriptWriter::WriteRegionScripts(const QString &Name, const model::TRegionItem &Region)
{
    // The whole tree is checked before the first file is written, so a bad code in the last region
    // leaves no scripts behind.
    CheckRegionCodes(Region);
    WriteRegionTree(Name, Region);
}

void TPackageScriptWriter::WriteRegionTree(const QString &Name, const model::TRegionItem &Region)
{
    WriteRegionScript(Name, Region);
    for (int i = 0; i < Region.GetChildCount(); ++i)
        WriteRegionTree(Name, *Region.GetChild(i));
}

void TPackageScriptWriter::WriteRegionScript(const QString &Name, const model::TRegionItem &Region)
{
    TScriptText text;
    text.Add(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    text.Add(0, HeaderComment);
    const QString created = core::FormatDateTime(
        QString::fromLatin1(core::kShortDateFormat) + QLatin1Char(' ') + QString::fromLatin1(core::kLongTimeFormat),
        Now());
    text.Add(0, QStringLiteral("<!-- CREATEDATE: %1 -->").arg(created));
    text.Add(0, QStringLiteral("<scripts>"));

    const model::TContentItem &content = *Region.Content();
    const int count = content.GetScriptCount();
    for (int i = 0; i < count; ++i) {
        // Counts within this region and starts again for the next one: three scripts report 33, 66
        // and 100. A script skipped below counts as well. Without scripts the loop does not run,
        // so count is not zero here.
        if (OnProgress)
            OnProgress((i + 1) * 100 / count);
        const model::TScriptItem &script = *content.GetScript(i);
        if (IsWritten(script))
            WriteScript(text, Name, Region, script);
    }
    text.Add(0, QStringLiteral("</scripts>"));

    const QString fileName =
        temporaryFiles_.GetFileName(QStringLiteral("script_%1.xml").arg(Region.GetFullRegionCode()));
    // The file is written once the text is complete, so an exception from an item leaves neither a
    // partial script nor an entry in files_.
    WritePackageMember(fileName, text.ToUtf8());
    files_.AddScriptFile(fileName);
}

void TPackageScriptWriter::WriteScript(TScriptText &Text, const QString &Name, const model::TRegionItem &Region,
                                       const model::TScriptItem &Script)
{
    Text.Add(2, QStringLiteral("<script %1>")
                    .arg(TScriptText::Join({{"caption", Name},
                                            {"priority", Script.Priority()},
                                            {"filtertext", Script.FilterText()},
                                            {"screenwidth", Region.ScreenWidth()},
                                            {"screenheight", Region.ScreenHeight()}})));
    Text.Add(4, QStringLiteral("<schedule>"));
    for (int i = 0; i < Script.GetPeriodCount(); ++i)
        WritePeriod(Text, 6, *Script.GetPeriod(i));
    Text.Add(4, QStringLiteral("</schedule>"));
    Text.Add(4, QStringLiteral("<content>"));
    for (int i = 0; i < Script.GetProgramCount(); ++i)
        WriteProgram(Text, *Script.GetProgram(i));
    Text.Add(4, QStringLiteral("</content>"));
    Text.Add(2, QStringLiteral("</script>"));
}

// The opening tag stays open until the last line so that each switch can add attributes. Dates,
// day filter and times are independent: DateType 1, DateFilterType 0 and TimeType 1 give a start
// and stop date, "all", and a start and stop time. A code without a case adds nothing.
void TPackageScriptWriter::WritePeriod(TScriptText &Text, int Indent, const model::TCustomPeriodItem &Period)
{
    const int lines = Indent + 2;
    Text.Add(Indent, QStringLiteral("<period"));
    switch (Period.DateType()) {
    case 0:
        Text.AddAttributes(lines, {{"datetype", "forever"}});
        break;
    case 1:
        Text.AddAttributes(lines, {{"datetype", "date"},
                                   {"startdate", core::FormatDateTime(kDateFormat, Period.StartDate())},
                                   {"stopdate", core::FormatDateTime(kDateFormat, Period.StopDate())}});
        break;
    }
    switch (Period.DateFilterType()) {
    case 0:
        Text.AddAttributes(lines, {{"datefiltertype", "all"}});
        break;
    case 1:
        Text.AddAttributes(lines, {{"datefiltertype", "week"}, {"datefilterweek", Period.DateFilterWeek()}});
        break;
    case 2:
        Text.AddAttributes(lines, {{"datefiltertype", "month"}, {"datefiltermonth", Period.DateFilterMonth()}});
        break;
    }
    switch (Period.TimeType()) {
    case 0:
        Text.AddAttributes(lines, {{"timetype", "allday"}});
        break;
    case 1:
        Text.AddAttributes(lines, {{"timetype", "time"},
                                   {"starttime", core::FormatDateTime(kTimeFormat, Period.StartTime())},
                                   {"stoptime", core::FormatDateTime(kTimeFormat, Period.StopTime())}});
        break;
    }
    Text.Add(lines, QStringLiteral("/>"));
}

void TPackageScriptWriter::WriteProgram(TScriptText &Text, const model::TProgramItem &Program)
{
    Text.Add(6, QStringLiteral("<program"));
    switch (Program.PlayTimeType()) {
    case 0:
        Text.AddAttributes(8, {{"playtimetype", "repeattimes"}, {"repeattimes", Program.RepeatTimes()}});
        break;
    case 1:
        Text.AddAttributes(8, {{"playtimetype", "playtime"}, {"playtime", Program.PlayTime()}});
        break;
    }
    // An index outside the window list is written as -1: with three windows, 0 to 2 are kept and 3
    // becomes -1.
    const int mainWindow = Program.MainWindowIndex();
    Text.AddAttributes(
        8, {{"mainwindowindex", mainWindow >= 0 && mainWindow < Program.GetWindowCount() ? mainWindow : -1}});
    Text.Add(8, QStringLiteral(">"));
    for (int i = 0; i < Program.GetWindowCount(); ++i)
        WriteWindow(Text, Program, *Program.GetWindow(i));
    Text.Add(6, QStringLiteral("</program>"));
}

void TPackageScriptWriter::WriteWindow(TScriptText &Text, const model::TProgramItem &Program,
                                       const model::TWindowItem &Window)
{
    Text.Add(8, QStringLiteral("<window"));
    Text.AddAttributes(10, {{"fullscreen", TPlayItemAttributes::BoolValue(Window.FullScreen())}});
    Text.AddAttributes(
        10, {{"left", Window.Left()}, {"top", Window.Top()}, {"right", Window.Right()}, {"bottom", Window.Bottom()}});
    Text.AddAttributes(10, {{"transparent", TPlayItemAttributes::BoolValue(Window.Transparent())}});
    Text.Add(10, QStringLiteral(">"));
    for (int i = 0; i < Window.GetPlayCount(); ++i)
        WriteItem(Text, Program, Window, *Window.GetPlay(i));
    Text.Add(8, QStringLiteral("</window>"));
}

// The order matters: version and the kind's attributes have to be added before the line that
// closes the tag, the child elements after it. Schedule, related plays and touch-screen link are
// each left out when the item has none.
void TPackageScriptWriter::WriteItem(TScriptText &Text, const model::TProgramItem &Program,
                                     const model::TWindowItem &Window, const model::TPlayItem &Item)
{
    Text.Add(10, QStringLiteral("<item"));
    Text.AddAttributes(12, {{"version", ItemVersion}});
    WritePlayItemAttributes(Text, 12, Window, Item);
    Text.Add(12, QStringLiteral(">"));
    if (Item.GetPeriodCount() > 0) {
        Text.Add(12, QStringLiteral("<schedule>"));
        for (int i = 0; i < Item.GetPeriodCount(); ++i)
            WritePeriod(Text, 14, *Item.GetPeriod(i));
        Text.Add(12, QStringLiteral("</schedule>"));
    }
    if (Item.GetRelatedPlayCount() > 0)
        WriteRelatedPlays(Text, Program, Item);
    if (!Item.RelatedTouchScreenType().isEmpty())
        WriteTouchScreenLink(Text, Item);
    Text.Add(10, QStringLiteral("</item>"));
}

void TPackageScriptWriter::WriteRelatedPlays(TScriptText &Text, const model::TProgramItem &Program,
                                             const model::TPlayItem &Item)
{
    // The model counts windows from 1 and the script from 0, so 2 is written as 1. A 0 becomes -1,
    // which names no window.
    const int windowIndex = Item.RelatedPlayWindowIndex() - 1;
    // Raises the list's index error when the index names no window.
    const model::TWindowItem &window = *Program.GetWindow(windowIndex);
    Text.Add(12, QStringLiteral("<relatedplay %1>").arg(TScriptText::Join({{"windowindex", windowIndex}})));
    for (int i = 0; i < Item.GetRelatedPlayCount(); ++i) {
        Text.Add(15, QStringLiteral("<item"));
        // The related item is written against the window the index names, not the window of Item.
        // It gets no version, schedule or links of its own, so its element closes at once.
        WritePlayItemAttributes(Text, 17, window, *Item.GetRelatedPlay(i));
        Text.Add(15, QStringLiteral("/>"));
    }
    Text.Add(12, QStringLiteral("</relatedplay>"));
}

void TPackageScriptWriter::WriteTouchScreenLink(TScriptText &Text, const model::TPlayItem &Item)
{
    const QString &type = Item.RelatedTouchScreenType();
    // A flash file is packed as media, so the script names its copy; for another type the name
    // goes out unchanged and nothing is copied.
    const QString fileName =
        type == QLatin1String("flash") ? MediaCopy(Item.RelatedTouchScreenFileName()) : Item.RelatedTouchScreenFileName();
    Text.Add(12, QStringLiteral("<relatedtouchscreen %1/>")
                     .arg(TScriptText::Join({{"type", type},
                                             {"filename", fileName},
                                             {"staytime", Item.RelatedTouchScreenStayTime()}})));
}

// Serves items and related plays alike. The type code chooses the writer, and the attributes
// object carries the output text, the indent, the window and this object to it.
void TPackageScriptWriter::WritePlayItemAttributes(TScriptText &Text, int Indent, const model::TWindowItem &Window,
                                                   const model::TPlayItem &PlayItem)
{
    const TPlayItemWriter &writer = writers_.Find(PlayItem.PlayItemType());
    TPlayItemAttributes attributes(*this, Text, Indent, Window, PlayItem, writer.TypeName());
    writer.WriteAttributes(attributes);
}

// Returns the bare name of the copy, without the temporary folder's path. An excluded file still
// gets its name, so the script refers to it, but it is neither registered nor copied. For the
// others AddMediaFile decides: when it returns false, there is no message and no copy.
QString TPackageScriptWriter::MediaCopy(const QString &Source)
{
    const QString copy = temporaryFiles_.GetDigestFileName(Source);
    if (!excludedFiles_.contains(Source, Qt::CaseInsensitive) && files_.AddMediaFile(copy, 0)) {
        ReportMessage(QStringLiteral("Copying file \"%1\"...").arg(Source));
        temporaryFiles_.CopyFileOnce(Source, copy);
    }
    return QFileInfo(copy).fileName();
}

void TPackageScriptWriter::ReportMessage(const QString &Text)
{
    if (OnMessage)
        OnMessage(Text);
}

}  // namespace publish
