// The content-package writer: turns the project tree of a project database
// into a content package, a password-protected zip archive made by the
// outside archiver, whose members are one script per region
// (script_<code>.xml), a copy of the project (script.dsc), the marker files
// contenttype.xml ("NORMAL"), screentype.xml ("1") and verification.xml (the
// verification code), and the media files named by their digest.
//
// - ExportPackage writes the whole package, media included, as volumes below
//   2000 MiB: Target, Target_1, Target_2 ... (the suffix follows the whole
//   name); volumes of an earlier export numbered from the new count up to 19
//   are deleted.
// - ExportForWeb writes the scripts, the project copy, download.xml and the
//   markers into one archive at Target and hands the media copies back, for
//   the caller to upload to the management web server.
// - ExportForSign is ExportForWeb without download.xml.
//
// Each controller builds its members in a fresh folder of its own under the
// parameter's TemporaryPath, so exports running side by side never touch
// each other's files; freeing the controller deletes that folder with every
// member and media copy in it. Callers keep the controller until the media
// files it returned are uploaded. Package files are written under temporary
// names and moved to their final names only when the whole export has
// succeeded; a failed export leaves an earlier package on disk as it was.
//
// The archive password is the setting ContentPackagePassword (its default
// when no settings are loaded); it is never put into a message.
//
// One export at a time, on the calling thread. The archiver's wait processes
// pending events.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "publish/package/package_export_parameter.h"
#include "publish/package/package_volume_splitter.h"

namespace core {
class TTemporaryFileList;
}

namespace model {
class TFileDB;
class TPlayItem;
class TRegionItem;
}  // namespace model

namespace publish {

class TFileInfoList;
class TPlayItemWriterTable;
class TPackageExportController;

// One line for the caller's log: Succeeded is true for progress lines and
// false for the final error of ExportPackage.
using TOnMessageEvent = std::function<void(TPackageExportController *Sender, const QString &Text, bool Succeeded)>;
using TOnProgressEvent = std::function<void(TPackageExportController *Sender, int Percent)>;

class TPackageExportController {
public:
    // Copies the parameter and makes the controller's own folder under its
    // TemporaryPath (creating TemporaryPath itself, one level, when missing).
    // Raises "Error when create temporary path." when either fails. Writers
    // is the dispatch of the play items' kinds.
    explicit TPackageExportController(const TPackageExportParameter &Parameter);
    TPackageExportController(const TPackageExportParameter &Parameter, const TPlayItemWriterTable &Writers);
    ~TPackageExportController();
    TPackageExportController(const TPackageExportController &) = delete;
    TPackageExportController &operator=(const TPackageExportController &) = delete;

    const TPackageExportParameter &Parameter() const { return parameter_; }
    core::TTemporaryFileList &TemporaryFiles() const { return *temporaryFiles_; }

    TOnMessageEvent OnMessage;
    TOnProgressEvent OnProgress;

    // Name is the caption of every script; ExcludedFiles holds source paths
    // left out of the package (the play-item writers consult it). Any failure
    // is reported through OnMessage (Succeeded false) and raised again.
    void ExportPackage(const QString &Name, model::TFileDB &Project, const QStringList &ExcludedFiles,
                       const QString &Target);
    // Appends the paths of the media copies to MediaFiles. ServerUrl is the
    // management web server's base address. Failures are only raised.
    void ExportForWeb(const QString &Name, model::TFileDB &Project, const QString &Target, const QString &ServerUrl,
                      QStringList &MediaFiles);
    void ExportForSign(const QString &Name, model::TFileDB &Project, const QString &Target, QStringList &MediaFiles);

    // Appends the project's source files, as each kind's standard writer
    // names them, each once (compared without regard to case), for the
    // export dialog to offer for exclusion.
    static void ListProjectFiles(const model::TFileDB &Project, QStringList &Files);

    // Lets tests split packages at a few bytes instead of 2000 MiB.
    void SetVolumeLimitForTesting(TPackageVolumeLimit Limit) { volumeLimit_ = Limit; }

private:
    void WriteScripts(const QString &Name, model::TFileDB &Project, TFileInfoList &Files,
                      const QStringList &ExcludedFiles);
    void WriteProjectCopy(model::TFileDB &Project, TFileInfoList &Files);
    void WriteMarkers(TFileInfoList &Files);
    void WriteDownloadList(const QString &ServerUrl, TFileInfoList &Files);
    void WriteMember(const QString &Name, const QByteArray &Bytes, TFileInfoList &Files);
    void ExportScriptsOnly(const QString &Name, model::TFileDB &Project, const QString &Target,
                           const QString *ServerUrl, QStringList &MediaFiles);
    void WriteVolumes(const QStringList &Members, const QString &Target);

    void Message(const QString &Text, bool Succeeded);
    void Progress(int Percent);

    TPackageExportParameter parameter_;
    const TPlayItemWriterTable &writers_;
    TPackageVolumeLimit volumeLimit_;
    // Declared before the list: the folder is removed after the list has
    // deleted its files.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<core::TTemporaryFileList> temporaryFiles_;
};

}  // namespace publish
