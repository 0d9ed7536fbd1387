// What the web publishing dialog publishes, behind its one export step: the
// open project ("NORMAL", the content-package writer, TProjectWebContent) or
// a timed-play list ("TIMEDPLAY", its own writer, TTimedPlayWebContent).
// Export writes the web package at the request's Target and appends the
// media copies to upload; the copies stay on disk until the next Export or
// until the content is freed, which the dialog does after the upload.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "publish/package/package_export_parameter.h"

namespace publish {

struct TWebExportRequest {
    // The playlist name typed in the dialog.
    QString Name;
    QString Target;
    // The address the package names for its downloads.
    QString ServerUrl;
    // Device types, temporary folder, verification code and the download
    // window the dialog gathered; a writer takes what it knows.
    TPackageExportParameter Parameter;
    std::function<void(const QString &text, bool succeeded)> Log;
};

class TWebPublishContent {
public:
    virtual ~TWebPublishContent() = default;
    // The content's file; names the playlist and the package.
    virtual QString FileName() const = 0;
    // "contenttype" of the content upload.
    virtual QString ContentType() const = 0;
    // Whether the package carries the download date and time window; the
    // dialog's controls for it stay disabled when it does not.
    virtual bool UsesDownloadWindow() const { return true; }
    virtual void Export(const TWebExportRequest &Request, QStringList &MediaFiles) = 0;
};

}  // namespace publish
