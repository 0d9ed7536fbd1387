// A timed-play list as web content ("TIMEDPLAY"): the timed-play package
// writer's ExportForWeb over the document, which stays owned by the
// timed-play manager. Only the temporary folder of the request counts; the
// package carries no download date or time window. The writer (and with it
// the video copies) lives until the next export or until this object goes.
#pragma once

#include <memory>

#include "publish/ui/send/web_publish_content.h"

namespace settings {
class TTimedPlayFile;
class TTimedPlayPackageExportController;
}  // namespace settings

namespace publish {

class TTimedPlayWebContent : public TWebPublishContent {
public:
    TTimedPlayWebContent(const QString &FileName, settings::TTimedPlayFile &Document);
    ~TTimedPlayWebContent() override;

    QString FileName() const override { return fileName_; }
    QString ContentType() const override { return QStringLiteral("TIMEDPLAY"); }
    bool UsesDownloadWindow() const override { return false; }
    void Export(const TWebExportRequest &Request, QStringList &MediaFiles) override;

private:
    QString fileName_;
    settings::TTimedPlayFile &document_;
    std::unique_ptr<settings::TTimedPlayPackageExportController> controller_;
};

}  // namespace publish
