/*
 * Keeps a package's members in insertion order, refusing a media record whose flags and
 * case-folded path are already in the key set, and leaves the XML of each record to
 * TDownloadListWriter.
 */
#include "publish/package/file_info_list.h"

#include "publish/package/download_list_writer.h"

namespace publish {

bool TFileInfoList::AddMediaFile(const QString &Path, TDeviceTypeFlags Flags)
{
    // Folding each side is what a case-insensitive compare does.
    std::pair<TDeviceTypeFlags, QString> key{Flags, Path.toCaseFolded()};
    if (mediaKeys_.contains(key))
        return false;
    mediaKeys_.insert(std::move(key));
    // The record keeps the path as it was given; only the key is folded.
    mediaFiles_.push_back({Path, Flags});
    return true;
}

void TFileInfoList::AddScriptFile(const QString &Path)
{
    scriptFiles_.append(Path);
}

void TFileInfoList::GetMediaFiles(QStringList &List) const
{
    // Appends without clearing List; a path recorded under two flag values appears twice.
    for (const TMediaFileInfo &info : mediaFiles_)
        List.append(info.FileName);
}

void TFileInfoList::GetScriptFiles(QStringList &List) const
{
    List.append(scriptFiles_);
}

void TFileInfoList::WriteDownloadFiles(QXmlStreamWriter &Element) const
{
    for (const TMediaFileInfo &info : mediaFiles_)
        TDownloadListWriter::WriteFile(Element, info.FileName, info.DeviceTypes);
}

}  // namespace publish
