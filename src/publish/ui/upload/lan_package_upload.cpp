/*
 * Sends one file to one player, first exporting it to a package if it is a project. The export
 * fills mediaFiles, the check against the player shortens that list, and the rest is uploaded
 * ahead of the package. For other files the list stays empty and only the file itself is sent.
 */
#include "publish/ui/upload/lan_package_upload.h"

#include <QFileInfo>
#include <QStringList>
#include <memory>

#include "core/config_manager.h"
#include "model/file_db.h"
#include "publish/export/package_export_controller.h"
#include "publish/player/player_file_uploader.h"
#include "publish/ui/editor_export_parameter.h"
#include "publish/ui/temporary_package_file.h"

namespace publish {

bool TLanPackageUpload::IsProjectFile(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".dsc"), Qt::CaseInsensitive);
}

void TLanPackageUpload::Run(core::TConfigManager &config) const
{
    const QFileInfo file(FileName);
    QString package = FileName;
    QStringList mediaFiles;
    // Declared outside the block because the media copies live only as long as the writer and are
    // still read by the uploads below.
    std::unique_ptr<TPackageExportController> writer;
    if (IsProjectFile(FileName)) {
        model::TFileDB project;
        project.LoadFromFile(FileName);
        writer = std::make_unique<TPackageExportController>(EditorExportParameter(config, dtPlayer));
        if (Log)
            writer->OnMessage = [this](TPackageExportController *, const QString &text, bool ok) { Log(text, ok); };
        package = TemporaryPackageFileName(config, FileName);
        writer->ExportForSign(file.completeBaseName(), project, package, mediaFiles);
    }

    TPlayerFileUploader uploader;
    // The port has to be set before Connect, which takes only the address.
    uploader.Connection().SetPort(Port);
    if (Log)
        uploader.OnMessage = [this](TPlayerFileUploader *, const QString &text, bool ok) { Log(text, ok); };
    if (Progress)
        uploader.OnProgress = [this](TPlayerFileUploader *, int percent) { Progress(percent); };
    uploader.Connect(Address);
    uploader.ReadPlayerInfo();
    if (Log)
        uploader.CheckUploadFiles(mediaFiles, [this](const QString &text) { Log(text, true); });
    else
        uploader.CheckUploadFiles(mediaFiles);
    for (const QString &media : mediaFiles)
        uploader.UploadMedia(QFileInfo(media).fileName(), media);
    if (Log)
        Log(QStringLiteral("Uploading package \"%1\"...").arg(package), true);
    // Only the last extension is cut: "hall.v2.dsc" is uploaded as "hall.v2".
    uploader.UploadPackage(file.completeBaseName(), package);
}

}  // namespace publish
