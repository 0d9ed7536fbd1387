// The timed-play package writer: turns a timed-play list into a content
// package of content type "TIMEDPLAY", a password-protected zip archive
// (ContentPackagePassword) holding the script script_.xml, the marker
// contenttype.xml (the nine bytes "TIMEDPLAY") and the items' video files,
// each copied once however many items use it and named by its digest.
//
// - ExportPackage writes the whole package as volumes below 2000 MiB
//   (Target, Target_1 ...; volumes of an earlier export up to number 19 are
//   deleted), reporting its steps and any failure through OnMessage.
// - ExportForWeb writes script_.xml, download.xml (the videos, one "file" per
//   item, for the terminals to fetch from ServerUrl + "/mediafile") and
//   contenttype.xml into one archive at Target and appends the video copies
//   to MediaFiles, one per item, for the caller to upload. It reports nothing;
//   failures are only raised.
//
// Each controller works in a fresh folder of its own under TemporaryPath;
// freeing it deletes that folder with every member and copy, so callers keep
// it until the media files are uploaded. Package files are written under
// temporary names and moved into place only when the whole package has
// succeeded: a failed export keeps the earlier package.
//
// A video that is missing stops the export with "File does not exist.".
// One export at a time, on the calling thread.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "publish/package/package_volume_splitter.h"

namespace core {
class TTemporaryFileList;
}

namespace settings {

class TTimedPlayFile;
class TTimedPlayPackageExportController;

// One line for the caller's log: Succeeded is true for progress lines and
// false for the final error of ExportPackage.
using TTimedPlayMessageEvent =
    std::function<void(TTimedPlayPackageExportController *Sender, const QString &Text, bool Succeeded)>;
using TTimedPlayProgressEvent = std::function<void(TTimedPlayPackageExportController *Sender, int Percent)>;

class TTimedPlayPackageExportController {
public:
    // Makes the controller's own folder under TemporaryPath (creating
    // TemporaryPath itself, one level, when missing); raises "Error when
    // create temporary path." when either fails.
    explicit TTimedPlayPackageExportController(const QString &TemporaryPath);
    ~TTimedPlayPackageExportController();
    TTimedPlayPackageExportController(const TTimedPlayPackageExportController &) = delete;
    TTimedPlayPackageExportController &operator=(const TTimedPlayPackageExportController &) = delete;

    core::TTemporaryFileList &TemporaryFiles() const { return *temporaryFiles_; }

    TTimedPlayMessageEvent OnMessage;
    TTimedPlayProgressEvent OnProgress;

    // Appends each item's video copy (in item order, a video used twice
    // twice) and then the path of the script it wrote, which it returns.
    // Reports nothing.
    QString BuildScript(const TTimedPlayFile &Document, QStringList &Files);

    void ExportPackage(const TTimedPlayFile &Document, const QString &Target);
    void ExportForWeb(const TTimedPlayFile &Document, const QString &Target, const QString &ServerUrl,
                      QStringList &MediaFiles);

    // Lets tests split packages at a few bytes instead of 2000 MiB.
    void SetVolumeLimitForTesting(publish::TPackageVolumeLimit Limit) { volumeLimit_ = Limit; }

private:
    QString WriteMember(const QString &Name, const QByteArray &Bytes);
    void Message(const QString &Text, bool Succeeded);
    void Progress(int Percent);

    publish::TPackageVolumeLimit volumeLimit_;
    // Declared before the list: the folder is removed after the list has
    // deleted its files.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<core::TTemporaryFileList> temporaryFiles_;
};

}  // namespace settings
