/*
 * Exports a timed-play list as a web package by handing the work to a writer object that is kept
 * after the call.
 */
#include "publish/ui/send/timed_play_web_content.h"

#include "settings/timed_play_file.h"
#include "settings/timed_play_package_export_controller.h"

namespace publish {

TTimedPlayWebContent::TTimedPlayWebContent(const QString &FileName, settings::TTimedPlayFile &Document)
    : fileName_(FileName), document_(Document)
{
}

TTimedPlayWebContent::~TTimedPlayWebContent() = default;

void TTimedPlayWebContent::Export(const TWebExportRequest &Request, QStringList &MediaFiles)
{
    using settings::TTimedPlayPackageExportController;
    // Frees the previous writer before the next is built; plain assignment would destroy it only
    // afterwards.
    controller_.reset();
    controller_ = std::make_unique<TTimedPlayPackageExportController>(Request.Parameter.TemporaryPath);
    // The log function is copied because the writer outlives the request. It may be empty, and
    // calling an empty std::function throws.
    controller_->OnMessage = [log = Request.Log](TTimedPlayPackageExportController *, const QString &text,
                                                 bool succeeded) {
        if (log)
            log(text, succeeded);
    };
    controller_->ExportForWeb(document_, Request.Target, Request.ServerUrl, MediaFiles);
}

}  // namespace publish
