/*
 * Produces the slide's picture in two stages, document to RTF and RTF to bitmap. A false return
 * means that no picture was made, and an exception from the conversion passes out to the caller.
 */
#include "publish/writers/word_slide_writer.h"

#include "core/md5_digest.h"
#include "core/temporary_file_list.h"
#include "model/play_item.h"
#include "publish/writers/package_write_context.h"
#include "publish/writers/play_item_attributes.h"
#include "render/image_utility.h"
#include "render/office_conversion.h"

namespace publish {

bool TWordSlideWriter::Render(TPlayItemAttributes &a, int Width, QImage &Picture) const
{
    const model::TPlayItem &item = a.Item;
    const QString &fileName = item.FileName();
    if (fileName.contains(QLatin1String("://")))
        return false;
    a.Context.ReportMessage(QStringLiteral("Converting DOC file \"%1\"...").arg(fileName));
    // The digest is taken from the path, not the content, so one path maps to the same temporary
    // file on each call.
    const QString rtfFile = a.Context.TemporaryFiles().GetFileName(
        core::MD5DigestToHex(core::MD5OfString(fileName)) + QStringLiteral(".rtf"));
    QByteArray rtf;
    render::ConvertDocToRtf(fileName, rtfFile, rtf);
    render::TImageUtility::RtfToBitmap(rtf, Width, 0, item.BackgroundColor1(), false, 0, Picture);
    return true;
}

QStringList TWordSlideWriter::SourceFiles(const model::TPlayItem &Item) const
{
    return {Item.FileName()};
}

}  // namespace publish
