/*
 * Builds a project from the template and the media list, then has the export controller write it
 * to OutputFile. Template windows and media lists are paired by position. Nothing is caught here,
 * so a failure while building means the export never starts, and the caller reports it.
 */
#include "package_creator.h"

#include <QFileInfo>
#include <QStringList>

#include "console_errors.h"
#include "console_output.h"
#include "core/app_data_utility.h"
#include "core/date_time_text.h"
#include "core/temporary_file_list.h"
#include "media_file_list_reader.h"
#include "media_play_item_table.h"
#include "model/content_item.h"
#include "model/file_db.h"
#include "model/period_item.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/export/package_export_controller.h"
#include "workspace/templates/window_template.h"

namespace console {

// The option fields must be filled in before the call; they are used as they stand.
void TPackageCreator::Run()
{
    publish::TPackageExportParameter parameter;
    // Joined without a separator, so this relies on AppDataPath ending in one.
    parameter.TemporaryPath = core::AppDataUtility->AppDataPath() + QStringLiteral("temporary");
    parameter.DeviceTypes = 0;

    model::TFileDB project;
    const QStringList excludedFiles;
    publish::TPackageExportController writer(parameter);
    BuildProject(project);
    // The media files' digests, made on a few threads before the writer
    // asks for them one by one.
    QStringList media;
    publish::TPackageExportController::ListProjectFiles(project, media);
    writer.TemporaryFiles().PrepareDigests(media);
    // Set before the export so that its messages reach the output; only the text is printed, the
    // sender and the flag are dropped.
    writer.OnMessage = [](publish::TPackageExportController *, const QString &text, bool) { WriteLine(text); };
    // The package is named after the output file without its folder and last extension:
    // "out/week.1.zip" gives "week.1".
    writer.ExportPackage(QFileInfo(OutputFile).completeBaseName(), project, excludedFiles, OutputFile);
}

// Loads both input files before touching Project, so a template or media list that cannot be read
// leaves it unchanged. The items added below are reached through plain pointers and are not
// deleted here.
void TPackageCreator::BuildProject(model::TFileDB &Project)
{
    WriteLine(QStringLiteral("Preparing file db..."));
    workspace::TWindowTemplate windowTemplate;
    windowTemplate.LoadFromFile(WindowTemplateFile);
    const TMediaFileListReader mediaList(MediaListFile);

    model::TRegionItem *region = Project.Root();
    region->SetRegionName(QStringLiteral("All"));
    region->SetUseParentScreenSettings(false);
    model::TRegionScreenProperty screen;
    screen.ScreenWidth = windowTemplate.ScreenWidth;
    screen.ScreenHeight = windowTemplate.ScreenHeight;
    screen.ScreenOrientation = windowTemplate.ScreenOrientation;
    screen.TextAntialiasing = false;
    region->SetScreenProperty(screen);
    WriteLine(QStringLiteral(" Screen Size: %1 X %2").arg(windowTemplate.ScreenWidth).arg(windowTemplate.ScreenHeight));
    WriteLine(QStringLiteral(" Screen Orientation: %1").arg(windowTemplate.GetOrientationText()));

    model::TContentItem *content = region->Content();
    content->SetCaption(QStringLiteral("Content"));
    model::TScriptItem *script = content->AddNewScript();
    model::TPeriodItem *period = script->AddNewPeriod();
    // The type says whether the dates apply. The day counts are set in either case and are 0 when
    // no dates were given; the times below work the same way.
    period->SetDateType(UseDate ? 1 : 0);
    period->SetStartDate(StartDate);
    period->SetStopDate(StopDate);
    period->SetTimeType(UseTime ? 1 : 0);
    period->SetStartTime(StartTime);
    period->SetStopTime(StopTime);
    const QString shortDate = QString::fromLatin1(core::kShortDateFormat);
    const QString longTime = QString::fromLatin1(core::kLongTimeFormat);
    WriteLine(UseDate ? QStringLiteral(" Date: %1 - %2")
                            .arg(core::FormatDateTime(shortDate, StartDate), core::FormatDateTime(shortDate, StopDate))
                      : QStringLiteral(" Date: Forever"));
    WriteLine(UseTime ? QStringLiteral(" Time: %1 - %2")
                            .arg(core::FormatDateTime(longTime, StartTime), core::FormatDateTime(longTime, StopTime))
                      : QStringLiteral(" Time: All Day"));

    model::TProgramItem *program = script->AddNewProgram(QStringLiteral("Program"));
    // List i goes to window i, so paths under "@2" land in the window at index 1. A window without
    // paths keeps an empty play list, and lists past the template's window count are not used.
    for (int i = 0; i < windowTemplate.GetCount(); ++i) {
        workspace::TWindowTemplateItem item;
        windowTemplate.GetWindow(i, item);
        model::TWindowItem *window =
            program->AddNewWindow(model::TWindowRect{item.Left, item.Top, item.Right, item.Bottom}, item.FilterType);
        // Items follow the order of the list; the first path that cannot be found or has an
        // unknown extension throws and ends the build.
        for (const QString &fileName : mediaList.GetList(i))
            ConfigureMediaPlayItem(*window->AddNewPlay(), ResolveMediaFile(fileName));
    }
}

// The path as written wins over the search path, and a relative one is looked up from the current
// directory. A folder of that name does not count as found.
QString TPackageCreator::ResolveMediaFile(const QString &FileName) const
{
    if (QFileInfo(FileName).isFile())
        return FileName;
    // A plain join: "/media/" and "a.png" give "/media/a.png", so the search path has to bring its
    // own trailing separator.
    const QString searched = MediaSearchPath + FileName;
    if (!MediaSearchPath.isEmpty() && QFileInfo(searched).isFile())
        return searched;
    // Names the path as the media list has it, not the joined one.
    throw EMediaFileError(QStringLiteral("Can not find file %1.").arg(FileName));
}

}  // namespace console
