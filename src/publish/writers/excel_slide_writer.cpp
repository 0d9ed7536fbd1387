/*
 * Supplies the picture, the scaling line and the source file for a slide made from a workbook.
 * Render tells its caller through the result whether it filled Picture.
 */
#include "publish/writers/excel_slide_writer.h"

#include "core/md5_digest.h"
#include "core/temporary_file_list.h"
#include "model/play_item.h"
#include "publish/writers/package_write_context.h"
#include "publish/writers/play_item_attributes.h"
#include "render/office_conversion.h"

namespace publish {

bool TExcelSlideWriter::Render(TPlayItemAttributes &a, int, QImage &Picture) const
{
    const QString &fileName = a.Item.FileName();
    // An address is not converted: Picture stays untouched and false is returned.
    if (fileName.contains(QLatin1String("://")))
        return false;
    a.Context.ReportMessage(QStringLiteral("Converting Excel file \"%1\"...").arg(fileName));
    // The name depends on the path alone, not on the workbook's contents, so one path gives the
    // same bitmap name at each call.
    const QString bitmapFile = a.Context.TemporaryFiles().GetFileName(
        core::MD5DigestToHex(core::MD5OfString(fileName)) + QStringLiteral(".bmp"));
    render::ConvertXlsToBitmap(fileName, bitmapFile, Picture);
    return true;
}

TAttributes TExcelSlideWriter::ExtraLine(const TPlayItemAttributes &a) const
{
    return {{"scaletype", a.Item.RepeatTimes() == 1 ? "fit_width" : "no_scale"}};
}

QStringList TExcelSlideWriter::SourceFiles(const model::TPlayItem &Item) const
{
    return {Item.FileName()};
}

}  // namespace publish
