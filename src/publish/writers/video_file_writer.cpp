/*
 * Writes the script lines of a video file and brings its copies into the package. FileLine names
 * the plain copy, or the address if the source is one; ReencodeVideoForXiXun adds a second copy
 * fitted to the window when the export's device types ask for it. Both work on the lists of the
 * shared write context, so items using the same source reuse what an earlier item produced.
 */
#include "publish/writers/video_file_writer.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "core/temporary_file_list.h"
#include "model/play_item.h"
#include "model/window_item.h"
#include "publish/media/media_convert_errors.h"
#include "publish/package/file_info_list.h"
#include "publish/package/package_export_parameter.h"
#include "publish/writers/package_write_context.h"
#include "publish/writers/play_item_attributes.h"

namespace publish {

TAttributes TVideoFileWriter::FileLine(TPlayItemAttributes &a) const
{
    const QString &source = a.Item.FileName();
    if (source.contains(QLatin1String("://")))
        return {{"filename", source}};
    TPackageWriteContext &writer = a.Context;
    const QString copy = writer.TemporaryFiles().GetDigestFileName(source);
    // Only a newly listed copy is reported and copied; a further item with the same source just
    // gets the name.
    if (writer.Files().AddMediaFile(copy, dtPlayer)) {
        writer.ReportMessage(QStringLiteral("Copying file \"%1\"...").arg(source));
        writer.TemporaryFiles().CopyFileOnce(source, copy);
    }
    return {{"filename", QFileInfo(copy).fileName()}, {"origfilename", TPlayItemAttributes::FileNameOf(source)}};
}

QString TVideoFileWriter::ReencodeVideoForXiXun(TPlayItemAttributes &a) const
{
    TPackageWriteContext &writer = a.Context;
    core::TTemporaryFileList &temporaryFiles = writer.TemporaryFiles();
    const QString &source = a.Item.FileName();
    const int width = a.Window.Right() - a.Window.Left();
    // Heights below the minimum encode alike, so they share one copy.
    const int height = std::max(a.Window.Bottom() - a.Window.Top(), TXiXunVideoEncoder::kMinimumHeight);

    const QString digestName = QFileInfo(temporaryFiles.GetDigestFileName(source)).completeBaseName();
    // The size is part of the key because the encoding depends on it: one source in windows 128
    // and 256 wide gives two keys and two encodings.
    const QString key = QStringLiteral("xixun:%1:%2x%3").arg(digestName).arg(width).arg(height);
    const auto known = writer.ConvertedFiles().constFind(key);
    if (known != writer.ConvertedFiles().constEnd())
        return QFileInfo(*known).fileName();

    const QString encoded = temporaryFiles.GetFileName(digestName + QStringLiteral("_xixun.avi"));
    // The working name carries no size, so every encoding of this source uses it. A file can
    // remain there when an earlier run failed before the rename, and it is removed before encoding
    // starts.
    if (QFileInfo::exists(encoded))
        QFile::remove(encoded);
    encoder_.Encode(source, encoded, width, height);

    // Named by the digest of the bytes read now: the digest cache keys files
    // by name, size and age, which a second encoding into the same name
    // within the same second would not change.
    QFile result(encoded);
    if (!result.open(QIODevice::ReadOnly))
        throw EVideoEncodeError(QStringLiteral("Error when compress video \"%1\".").arg(QFileInfo(source).fileName()));
    const QString digest = QFileInfo(temporaryFiles.GetStreamDigestFileName(result)).fileName();
    // Closed before the rename because Windows does not let a file be renamed while it is held
    // open this way.
    result.close();
    const QString reencoded = temporaryFiles.GetFileName(digest + QStringLiteral(".avi"));
    if (!QFile::rename(encoded, reencoded))
        throw EVideoEncodeError(QStringLiteral("Error when move file \"%1\".").arg(encoded));
    writer.Files().AddMediaFile(reencoded, dtXiXun);
    // Remembered only after the encoding, the rename and the listing have succeeded, so a failed
    // attempt never leaves a key pointing to a missing copy.
    writer.ConvertedFiles().insert(key, reencoded);
    return QFileInfo(reencoded).fileName();
}

void TVideoFileWriter::WriteAttributes(TPlayItemAttributes &a) const
{
    const model::TPlayItem &item = a.Item;
    a.Line(a.Head());
    a.Line(FileLine(a));
    // DeviceTypes is a set of bit flags, so this line can appear in an export that serves other
    // devices as well.
    if (a.Context.Parameter().DeviceTypes & dtXiXun)
        a.Line({{"filename_xixun", ReencodeVideoForXiXun(a)}});
    a.Line(a.Aspect());
    a.Line({{"aspect", "4:3"}});
    // This kind keeps its mute switch in EntrySpeed: 1 writes "true", other values "false".
    a.Line({{"mute", TPlayItemAttributes::BoolValue(item.EntrySpeed() == 1)}});
    // Only 0 takes the orientation line shared with other kinds; the remaining values are turned
    // into fixed angles here, and unknown ones fall back to "0".
    switch (item.Orientation()) {
    case 0:
        a.Line(a.Orientation());
        break;
    case 2:
        a.Line({{"orientation", "90"}});
        break;
    case 3:
        a.Line({{"orientation", "270"}});
        break;
    default:
        a.Line({{"orientation", "0"}});
        break;
    }
}

QStringList TVideoFileWriter::SourceFiles(const model::TPlayItem &Item) const
{
    return {Item.FileName()};
}

}  // namespace publish
