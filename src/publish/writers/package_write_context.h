// What a kind writer may use of the export it writes for: the media copy of
// a local file, the export's temporary folder, its member lists and the
// source files left out of the package, the export parameter, progress lines
// for the caller's log, and the results of conversions the export makes only
// once. The package script writer provides it; the kind writers know nothing
// else of their host.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace core {
class TTemporaryFileList;
}

namespace publish {

class TFileInfoList;
struct TPackageExportParameter;

class TPackageWriteContext {
public:
    virtual ~TPackageWriteContext() = default;

    // The media copy of a local file: the digest name of Source in the
    // temporary folder, copied there (and listed as a media member with flags
    // 0) the first time unless Source is on the exclusion list. Returns that
    // name without its folder, whether or not the file was copied.
    virtual QString MediaCopy(const QString &Source) = 0;
    // A progress line ("Copying file ...") for the caller's log.
    virtual void ReportMessage(const QString &Text) = 0;

    virtual core::TTemporaryFileList &TemporaryFiles() const = 0;
    virtual TFileInfoList &Files() const = 0;
    virtual const QStringList &ExcludedFiles() const = 0;
    virtual const TPackageExportParameter &Parameter() const = 0;
    // Results of conversions an export makes only once, under keys the
    // converting kind writer chooses (a video re-encoded at one size).
    virtual QHash<QString, QString> &ConvertedFiles() = 0;
};

}  // namespace publish
