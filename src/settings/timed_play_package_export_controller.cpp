/*
 * Turns a timed-play list into package files. Both exports start with BuildScript, which copies
 * the videos into the private folder and writes the script naming those copies; they then add the
 * content type marker. ExportPackage passes all members to the volume writer and reports its
 * steps, while ExportForWeb archives only the script, a download list and the marker, and hands
 * the video copies back to the caller. The members are working files of temporaryFiles_, so the
 * controller must outlive any use of the returned paths.
 */
#include "settings/timed_play_package_export_controller.h"

#include <QFileInfo>

#include "core/date_time_text.h"
#include "core/temporary_file_list.h"
#include "publish/package/download_list_writer.h"
#include "publish/package/package_archive.h"
#include "publish/package/package_export_folder.h"
#include "publish/package/package_member_file.h"
#include "publish/package/package_volume_writer.h"
#include "publish/package/pending_package_files.h"
#include "publish/script_text.h"
#include "settings/timed_play_file.h"

namespace settings {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-mm-dd");
// Minutes are nn here, because mm is the month in kDateFormat.
const QString kTimeFormat = QStringLiteral("hh:nn:ss");

// Writes one file element piece by piece: the opening without its bracket, then attribute lines,
// then the closing. Anything added between must therefore be an attribute. The copy is passed in
// because its name differs from the item's own file name.
void WriteItem(publish::TScriptText &script, const TTimedPlayItem &item, const QString &copy)
{
    script.Add(2, QStringLiteral("<file"));
    if (item.PlayType() == 0) {
        script.AddAttributes(4, {{QStringLiteral("playtype"), "playimmediately"}});
    } else {
        script.AddAttributes(4, {{QStringLiteral("playtype"), "playontime"}});
        script.AddAttributes(4, {{QStringLiteral("startdate"), core::FormatDateTime(kDateFormat, item.StartDate())},
                                 {QStringLiteral("stopdate"), core::FormatDateTime(kDateFormat, item.StopDate())}});
        // The attribute number is the slot's number and not a running count: with the first and
        // third times enabled, the element gets time1 and time3 and no time2. With none enabled it
        // carries the dates alone.
        const struct {
            bool enabled;
            double time;
        } times[] = {{item.EnableTime1(), item.Time1()}, {item.EnableTime2(), item.Time2()},
                     {item.EnableTime3(), item.Time3()}};
        for (int i = 0; i < 3; ++i) {
            if (times[i].enabled) {
                script.AddAttributes(
                    4, {{QStringLiteral("time%1").arg(i + 1), core::FormatDateTime(kTimeFormat, times[i].time)}});
            }
        }
    }
    // Just one of the two limits is written, so the value of the unused one never reaches the
    // script.
    if (item.PlayTimeType() != 0)
        script.AddAttributes(4, {{QStringLiteral("playtimetype"), "playtime"}, {QStringLiteral("playtime"), item.PlayTime()}});
    else
        script.AddAttributes(
            4, {{QStringLiteral("playtimetype"), "repeattimes"}, {QStringLiteral("repeattimes"), item.RepeatTimes()}});
    // The filename attribute has to match the member's name in the package, so it is taken from
    // the copy; the caption keeps the name the user chose.
    script.AddAttributes(4, {{QStringLiteral("type"), "video"},
                             {QStringLiteral("filename"), QFileInfo(copy).fileName()},
                             {QStringLiteral("caption"), QFileInfo(item.FileName()).fileName()}});
    script.Add(2, QStringLiteral("/>"));
}

}  // namespace

// The list is built from folder_->path(), so folder_ must be initialised first. Members are
// initialised in the order of their declaration, whatever the order written here.
TTimedPlayPackageExportController::TTimedPlayPackageExportController(const QString &TemporaryPath)
    : folder_(publish::MakePackageExportFolder(TemporaryPath)),
      temporaryFiles_(std::make_unique<core::TTemporaryFileList>(folder_->path()))
{
}

TTimedPlayPackageExportController::~TTimedPlayPackageExportController() = default;

void TTimedPlayPackageExportController::Message(const QString &Text, bool Succeeded)
{
    if (OnMessage)
        OnMessage(this, Text, Succeeded);
}

void TTimedPlayPackageExportController::Progress(int Percent)
{
    if (OnProgress)
        OnProgress(this, Percent);
}

QString TTimedPlayPackageExportController::WriteMember(const QString &Name, const QByteArray &Bytes)
{
    const QString fileName = temporaryFiles_->GetFileName(Name);
    publish::WritePackageMember(fileName, Bytes);
    return fileName;
}

QString TTimedPlayPackageExportController::BuildScript(const TTimedPlayFile &Document, QStringList &Files)
{
    publish::TScriptText script;
    script.Add(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    script.Add(0, QStringLiteral("<script>"));
    for (int i = 0; i < Document.GetItemCount(); ++i) {
        const TTimedPlayItem &item = Document.GetItem(i);
        // Items naming the same video get the same copy name, and the copy is made the first time
        // only. Files still gets an entry for each item: videos A, B, A give copy A, copy B, copy
        // A and then the script.
        const QString copy = temporaryFiles_->GetDigestFileName(item.FileName());
        temporaryFiles_->CopyFileOnce(item.FileName(), copy);
        Files.append(copy);
        WriteItem(script, item, copy);
    }
    script.Add(0, QStringLiteral("</script>"));
    const QString fileName = WriteMember(QStringLiteral("script_.xml"), script.ToUtf8());
    // The script goes in last, also for an empty list; ExportForWeb relies on this position.
    Files.append(fileName);
    return fileName;
}

void TTimedPlayPackageExportController::ExportPackage(const TTimedPlayFile &Document, const QString &Target)
{
    try {
        Message(QStringLiteral("Creating script..."), true);
        QStringList members;
        BuildScript(Document, members);
        members.append(WriteMember(QStringLiteral("contenttype.xml"), QByteArrayLiteral("TIMEDPLAY")));

        publish::TPackageVolumeWriter volumes(*temporaryFiles_, volumeLimit_);
        volumes.OnVolume = [this](const QString &volume) {
            Message(QStringLiteral("Creating package %1 ...").arg(volume), true);
        };
        // The handlers capture this and live no longer than the local volume writer, so they
        // cannot outlast the controller.
        volumes.OnProgress = [this](int percent) { Progress(percent); };
        volumes.Write(members, Target);

        Message(QStringLiteral("Finished."), true);
        // Sets the caller's progress display back to zero after success; a failed export leaves it
        // at the last percentage reported.
        Progress(0);
    } catch (const std::exception &e) {
        Message(QString::fromUtf8(e.what()), false);
        // The same exception goes on to the caller after being reported, so a caller that shows
        // both the message and the exception would show the error twice.
        throw;
    }
}

void TTimedPlayPackageExportController::ExportForWeb(const TTimedPlayFile &Document, const QString &Target,
                                                     const QString &ServerUrl, QStringList &MediaFiles)
{
    // The script is the file BuildScript wrote, never found by its
    // extension: a video may be named *.xml too.
    QStringList videos;
    const QString script = BuildScript(Document, videos);
    // Drops the script, leaving one copy per item. The list is never empty here because
    // BuildScript has appended at least the script.
    videos.removeLast();

    publish::TDownloadListWriter list(ServerUrl);
    for (const QString &video : videos)
        list.AddFile(video);
    // The list is finished only after the last AddFile, since its text becomes the member's
    // content.
    const QString download = WriteMember(QStringLiteral("download.xml"), list.Finish());
    const QString contentType = WriteMember(QStringLiteral("contenttype.xml"), QByteArrayLiteral("TIMEDPLAY"));

    publish::TPendingPackageFiles pending;
    publish::ArchivePackageMembers(*temporaryFiles_, {script, download, contentType}, pending.Add(Target));
    pending.Commit();
    // The caller's list grows only after the commit, so a failed export leaves it as it was.
    // Entries already in it are kept.
    MediaFiles.append(videos);
}

}  // namespace settings
