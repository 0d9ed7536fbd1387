/*
 * Passes an export request to a TPackageExportController built for it and sends the writer's
 * messages to the request's log.
 */
#include "publish/ui/send/project_web_content.h"

#include "publish/export/package_export_controller.h"

namespace publish {

TProjectWebContent::TProjectWebContent(const QString &FileName, model::TFileDB &Project)
    : fileName_(FileName), project_(Project)
{
}

TProjectWebContent::~TProjectWebContent() = default;

void TProjectWebContent::Export(const TWebExportRequest &Request, QStringList &MediaFiles)
{
    // Destroys the old writer first; the assignment alone would build the new one while the old
    // one still exists.
    controller_.reset();
    controller_ = std::make_unique<TPackageExportController>(Request.Parameter);
    // The log function is copied because the controller outlives this call.
    controller_->OnMessage = [log = Request.Log](TPackageExportController *, const QString &text, bool succeeded) {
        if (log)
            log(text, succeeded);
    };
    controller_->ExportForWeb(Request.Name, project_, Request.Target, Request.ServerUrl, MediaFiles);
}

}  // namespace publish
