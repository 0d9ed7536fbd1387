// The open project as web content ("NORMAL"): the content-package writer's
// ExportForWeb over the project database, which stays owned by the project
// file manager. The writer (and with it the media copies) lives until the
// next export or until this object goes.
#pragma once

#include <memory>

#include "publish/ui/send/web_publish_content.h"

namespace model {
class TFileDB;
}

namespace publish {

class TPackageExportController;

class TProjectWebContent : public TWebPublishContent {
public:
    TProjectWebContent(const QString &FileName, model::TFileDB &Project);
    ~TProjectWebContent() override;

    QString FileName() const override { return fileName_; }
    QString ContentType() const override { return QStringLiteral("NORMAL"); }
    void Export(const TWebExportRequest &Request, QStringList &MediaFiles) override;

private:
    QString fileName_;
    model::TFileDB &project_;
    std::unique_ptr<TPackageExportController> controller_;
};

}  // namespace publish
