/*
 * Builds content packages from a project and lists the project's source files. An export starts
 * with WriteScripts, which fills a TFileInfoList with media copies and script files as it goes;
 * the later steps add their own members to the same list, and the archive is made from it
 * afterwards. ExportPackage packs media and scripts into volumes, while the web and sign exports
 * share ExportScriptsOnly, which packs the scripts and hands back the media paths.
 */
#include "publish/export/package_export_controller.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "core/temporary_file_list.h"
#include "model/content_item.h"
#include "model/file_db.h"
#include "model/play_item.h"
#include "model/program_item.h"
#include "model/region_item.h"
#include "model/script_item.h"
#include "model/window_item.h"
#include "publish/export/package_script_writer.h"
#include "publish/package/download_list_writer.h"
#include "publish/package/file_info_list.h"
#include "publish/package/package_archive.h"
#include "publish/package/package_export_errors.h"
#include "publish/package/package_export_folder.h"
#include "publish/package/package_member_file.h"
#include "publish/package/package_volume_writer.h"
#include "publish/package/pending_package_files.h"
#include "publish/writers/play_item_writer_table.h"
#include "publish/writers/standard_play_item_writers.h"

namespace publish {

namespace {

// A list that takes each path once, compared without regard to case; the
// paths it starts with count too.
class TFilesOnce {
public:
    // Paths already in the list only seed the keys; they are neither removed nor reordered.
    explicit TFilesOnce(QStringList &files) : files_(files)
    {
        for (const QString &path : files)
            keys_.insert(path.toCaseFolded());
    }

    void AddOnce(const QString &path)
    {
        if (path.isEmpty())
            return;
        // Folding each side is what a case-insensitive compare does.
        QString key = path.toCaseFolded();
        // The first spelling wins: after "Logo.PNG", "logo.png" is skipped.
        if (keys_.contains(key))
            return;
        keys_.insert(std::move(key));
        files_.append(path);
    }

private:
    QStringList &files_;
    QSet<QString> keys_;
};

// Walks the tree parent first and hands each play item, then its related ones, to listPlay, which
// decides what files an item has. The touch-screen flash is added here because it hangs on the
// item, whatever its kind. Other touch-screen types are skipped: the script writer puts their name
// into the script as it stands and copies no file.
void ListRegionFiles(const model::TRegionItem &region, TFilesOnce &files,
                     const std::function<void(const model::TPlayItem &, TFilesOnce &)> &listPlay)
{
    const model::TContentItem &content = *region.Content();
    for (int s = 0; s < content.GetScriptCount(); ++s) {
        const model::TScriptItem &script = *content.GetScript(s);
        for (int p = 0; p < script.GetProgramCount(); ++p) {
            const model::TProgramItem &program = *script.GetProgram(p);
            for (int w = 0; w < program.GetWindowCount(); ++w) {
                const model::TWindowItem &window = *program.GetWindow(w);
                for (int i = 0; i < window.GetPlayCount(); ++i) {
                    const model::TPlayItem &play = *window.GetPlay(i);
                    listPlay(play, files);
                    for (int r = 0; r < play.GetRelatedPlayCount(); ++r)
                        listPlay(*play.GetRelatedPlay(r), files);
                    if (play.RelatedTouchScreenType() == QLatin1String("flash"))
                        files.AddOnce(play.RelatedTouchScreenFileName());
                }
            }
        }
    }
    for (int i = 0; i < region.GetChildCount(); ++i)
        ListRegionFiles(*region.GetChild(i), files, listPlay);
}

}  // namespace

TPackageExportController::TPackageExportController(const TPackageExportParameter &Parameter)
    : TPackageExportController(Parameter, StandardPlayItemWriters())
{
}

// Writers is kept by reference and must outlive the controller. folder_ has to be made before
// temporaryFiles_, which takes its path.
TPackageExportController::TPackageExportController(const TPackageExportParameter &Parameter,
                                                   const TPlayItemWriterTable &Writers)
    : parameter_(Parameter),
      writers_(Writers),
      folder_(MakePackageExportFolder(Parameter.TemporaryPath)),
      temporaryFiles_(std::make_unique<core::TTemporaryFileList>(folder_->path()))
{
}

TPackageExportController::~TPackageExportController() = default;

void TPackageExportController::Message(const QString &Text, bool Succeeded)
{
    if (OnMessage)
        OnMessage(this, Text, Succeeded);
}

void TPackageExportController::Progress(int Percent)
{
    if (OnProgress)
        OnProgress(this, Percent);
}

// Has to run before the steps that read media from Files: the script writer registers the copies
// there while it writes. The writer's messages are passed on as progress lines; its errors come as
// exceptions.
void TPackageExportController::WriteScripts(const QString &Name, model::TFileDB &Project, TFileInfoList &Files,
                                            const QStringList &ExcludedFiles)
{
    TPackageScriptWriter writer(*temporaryFiles_, Files, ExcludedFiles, parameter_, writers_);
    writer.OnMessage = [this](const QString &text) { Message(text, true); };
    writer.OnProgress = [this](int percent) { Progress(percent); };
    writer.WriteRegionScripts(Name, *Project.Root());
}

void TPackageExportController::WriteProjectCopy(model::TFileDB &Project, TFileInfoList &Files)
{
    const QString fileName = temporaryFiles_->GetFileName(QStringLiteral("script.dsc"));
    // A second export from the same controller can meet the earlier copy here. It has to go before
    // the empty database is created and the project saved into it; if it cannot be removed, the
    // export stops.
    if (QFileInfo::exists(fileName) && !QFile::remove(fileName))
        throw EPackageFileError(QStringLiteral("Error when delete file %1.").arg(fileName));
    model::TFileDB::CreateEmptyFile(fileName);
    Project.SaveToFile(fileName);
    Files.AddScriptFile(fileName);
}

// Registers the member after its bytes are written, so a write that throws leaves no entry for the
// archive.
void TPackageExportController::WriteMember(const QString &Name, const QByteArray &Bytes, TFileInfoList &Files)
{
    const QString fileName = temporaryFiles_->GetFileName(Name);
    WritePackageMember(fileName, Bytes);
    Files.AddScriptFile(fileName);
}

void TPackageExportController::WriteMarkers(TFileInfoList &Files)
{
    WriteMember(QStringLiteral("contenttype.xml"), QByteArrayLiteral("NORMAL"), Files);
    WriteMember(QStringLiteral("screentype.xml"), QByteArrayLiteral("1"), Files);
    WriteMember(QStringLiteral("verification.xml"), parameter_.VerificationCode.toUtf8(), Files);
}

void TPackageExportController::WriteDownloadList(const QString &ServerUrl, TFileInfoList &Files)
{
    TDownloadListWriter list(ServerUrl);
    list.AddAttribute(QStringLiteral("downloaddatetype"), parameter_.DownloadDateType);
    list.AddAttribute(QStringLiteral("downloadbegindate"), parameter_.DownloadBeginDate);
    list.AddAttribute(QStringLiteral("downloadenddate"), parameter_.DownloadEndDate);
    list.AddAttribute(QStringLiteral("downloadtimetype"), parameter_.DownloadTimeType);
    list.AddAttribute(QStringLiteral("downloadbegintime"), parameter_.DownloadBeginTime);
    list.AddAttribute(QStringLiteral("downloadendtime"), parameter_.DownloadEndTime);
    Files.WriteDownloadFiles(list.Xml());
    WriteMember(QStringLiteral("download.xml"), list.Finish(), Files);
}

void TPackageExportController::ExportPackage(const QString &Name, model::TFileDB &Project,
                                             const QStringList &ExcludedFiles, const QString &Target)
{
    try {
        Message(QStringLiteral("Creating script..."), true);
        TFileInfoList files;
        WriteScripts(Name, Project, files, ExcludedFiles);
        WriteProjectCopy(Project, files);
        WriteMarkers(files);

        QStringList members;
        // Media stand before the scripts in the member list, and WriteVolumes passes that order on
        // unchanged.
        files.GetMediaFiles(members);
        files.GetScriptFiles(members);
        WriteVolumes(members, Target);

        Message(QStringLiteral("Finished."), true);
        Progress(0);
    } catch (const std::exception &e) {
        // The bare throw after the message raises the same exception with its own type, so a
        // caller can still tell a file error from a region code error.
        Message(QString::fromUtf8(e.what()), false);
        throw;
    }
}

void TPackageExportController::WriteVolumes(const QStringList &Members, const QString &Target)
{
    TPackageVolumeWriter volumes(*temporaryFiles_, volumeLimit_);
    volumes.OnVolume = [this](const QString &volume) {
        Message(QStringLiteral("Creating package \"%1\"...").arg(volume), true);
    };
    volumes.OnProgress = [this](int percent) { Progress(percent); };
    volumes.Write(Members, Target);
}

// ServerUrl is a pointer so that null can mean no download.xml, the one difference between the
// sign and the web export. The exclusion list is empty here.
void TPackageExportController::ExportScriptsOnly(const QString &Name, model::TFileDB &Project, const QString &Target,
                                                 const QString *ServerUrl, QStringList &MediaFiles)
{
    TFileInfoList files;
    WriteScripts(Name, Project, files, QStringList());
    WriteProjectCopy(Project, files);
    if (ServerUrl)
        WriteDownloadList(*ServerUrl, files);
    WriteMarkers(files);

    // The archive is written under the name that pending gives for Target. If
    // ArchivePackageMembers throws, Commit is not reached.
    TPendingPackageFiles pending;
    ArchivePackageMembers(*temporaryFiles_, files.ScriptFiles(), pending.Add(Target));
    pending.Commit();
    // Comes last, so a failure in the steps above leaves the caller's list as it was.
    files.GetMediaFiles(MediaFiles);
}

void TPackageExportController::ExportForWeb(const QString &Name, model::TFileDB &Project, const QString &Target,
                                            const QString &ServerUrl, QStringList &MediaFiles)
{
    ExportScriptsOnly(Name, Project, Target, &ServerUrl, MediaFiles);
}

void TPackageExportController::ExportForSign(const QString &Name, model::TFileDB &Project, const QString &Target,
                                             QStringList &MediaFiles)
{
    ExportScriptsOnly(Name, Project, Target, nullptr, MediaFiles);
}

// Needs no controller and asks the standard writers, even when an export uses another table. Paths
// already in Files count as listed.
void TPackageExportController::ListProjectFiles(const model::TFileDB &Project, QStringList &Files)
{
    const TPlayItemWriterTable &writers = StandardPlayItemWriters();
    TFilesOnce once(Files);
    ListRegionFiles(*Project.Root(), once, [&writers](const model::TPlayItem &play, TFilesOnce &files) {
        // A code without a writer has no files to offer.
        if (const TPlayItemWriter *writer = writers.Lookup(play.PlayItemType())) {
            for (const QString &path : writer->SourceFiles(play))
                files.AddOnce(path);
        }
    });
}

}  // namespace publish
