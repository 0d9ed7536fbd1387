// The members of one content package, collected while its scripts are
// written: the media copies (each with the device kinds it is meant for) and
// the other members (scripts, the project copy, the marker files), both in
// the order they were added. Paths are full paths in the export's temporary
// folder; the list owns no file.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "publish/package/device_type_flags.h"

class QXmlStreamWriter;

namespace publish {

struct TMediaFileInfo {
    QString FileName;
    // 1 a source video file, 2 a video re-encoded for the XiXun controller,
    // 0 every other media file.
    TDeviceTypeFlags DeviceTypes = 0;
};

class TFileInfoList {
public:
    // Appends the record unless one with the same path (compared without
    // regard to case) and the same flags is there; true when it appended.
    // Writers produce a media copy only on true, so each is made once.
    bool AddMediaFile(const QString &Path, TDeviceTypeFlags Flags);
    void AddScriptFile(const QString &Path);

    const std::vector<TMediaFileInfo> &MediaFiles() const { return mediaFiles_; }
    const QStringList &ScriptFiles() const { return scriptFiles_; }

    // Append the paths, in insertion order.
    void GetMediaFiles(QStringList &List) const;
    void GetScriptFiles(QStringList &List) const;

    // Writes one "file" element per media record, in insertion order, into
    // the open "download" element: "devicetype" (only for flags other than
    // 0), "filename" (the copy's file name) and "md5" (that name without its
    // extension).
    void WriteDownloadFiles(QXmlStreamWriter &Element) const;

    void ClearMediaFiles()
    {
        mediaFiles_.clear();
        mediaKeys_.clear();
    }

private:
    std::vector<TMediaFileInfo> mediaFiles_;
    // The records' flags and case-folded paths, for the duplicate check.
    QSet<std::pair<TDeviceTypeFlags, QString>> mediaKeys_;
    QStringList scriptFiles_;
};

}  // namespace publish
