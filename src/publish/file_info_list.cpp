/*
 * Collects a package's media copies and script paths in the order they are added, and writes the
 * media records as "file" elements. AddMediaFile keeps a vector for the order and a set for the
 * duplicate check, so the two must change together. The getters and WriteDownloadFiles only read
 * what was added before.
 */
#include "publish/file_info_list.h"

#include <QFileInfo>
#include <QXmlStreamWriter>

namespace publish {

namespace {

QString DeviceTypeText(TDeviceTypeFlags flags)
{
    // Each name has a bar on both sides: flags 3 give "|DORUNPLAYER|DORUNPLAYER_XIXUN|", and flags
    // 0 would give a lone "|".
    QString text = QStringLiteral("|");
    if (flags & dtPlayer)
        text += QLatin1String("DORUNPLAYER|");
    if (flags & dtXiXun)
        text += QLatin1String("DORUNPLAYER_XIXUN|");
    return text;
}

// The name up to its last dot; the whole name when it has none.
QString WithoutExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}

}  // namespace

bool TFileInfoList::AddMediaFile(const QString &Path, TDeviceTypeFlags Flags)
{
    // Folding each side is what a case-insensitive compare does.
    std::pair<TDeviceTypeFlags, QString> key{Flags, Path.toCaseFolded()};
    // The flags are part of the key: "A.mp4" and "a.MP4" with flags 1 make one record, while the
    // same path with flags 2 adds a second.
    if (mediaKeys_.contains(key))
        return false;
    mediaKeys_.insert(std::move(key));
    mediaFiles_.push_back({Path, Flags});
    return true;
}

void TFileInfoList::AddScriptFile(const QString &Path)
{
    scriptFiles_.append(Path);
}

void TFileInfoList::GetMediaFiles(QStringList &List) const
{
    for (const TMediaFileInfo &info : mediaFiles_)
        List.append(info.FileName);
}

void TFileInfoList::GetScriptFiles(QStringList &List) const
{
    List.append(scriptFiles_);
}

void TFileInfoList::WriteDownloadFiles(QXmlStreamWriter &Element) const
{
    for (const TMediaFileInfo &info : mediaFiles_) {
        const QString fileName = QFileInfo(info.FileName).fileName();
        Element.writeStartElement(QStringLiteral("file"));
        if (info.DeviceTypes != 0)
            Element.writeAttribute(QStringLiteral("devicetype"), DeviceTypeText(info.DeviceTypes));
        Element.writeAttribute(QStringLiteral("filename"), fileName);
        Element.writeAttribute(QStringLiteral("md5"), WithoutExtension(fileName));
        Element.writeEndElement();
    }
}

}  // namespace publish
