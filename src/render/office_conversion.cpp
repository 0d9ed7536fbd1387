/*
 * Turns Word documents into RTF files and the first sheet of Excel workbooks into BMP files, and
 * hands the content back to the caller. Both conversions let TOfficeProcess write into a temporary
 * folder beside the target and treat an empty result path as failure. The RTF is moved into place
 * and read back with retries, while the workbook passes through a PDF whose first page is drawn
 * and saved.
 */
#include "render/office_conversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QtPdf/QPdfDocument>

#include <cmath>

#include "render/office_errors.h"
#include "render/office_process.h"

namespace render {

namespace {

// Eleven tries have ten pauses of 500 ms between them, so reading gives up after about five
// seconds of waiting.
constexpr int kReadTries = 11;
constexpr int kReadRetryDelayMs = 500;
constexpr double kMaxPicturePixels = 64.0 * 1024 * 1024;

// The first sheet only, its whole used area on one page of that size.
const char kFirstSheetPdfFilter[] =
    "pdf:calc_pdf_Export:{\"SinglePageSheets\":{\"type\":\"boolean\",\"value\":\"true\"},"
    "\"PageRange\":{\"type\":\"string\",\"value\":\"1\"}}";

// LibreOffice writes into a temporary folder beside the target, so that the
// result moves into place by a rename on the same file system.
QString OutputFolderTemplate(const QString &targetFile)
{
    return QFileInfo(targetFile).absolutePath() + "/.convert-XXXXXX";
}

void CheckOutputFolder(const QTemporaryDir &folder, const QString &targetFile)
{
    if (!folder.isValid())
        throw EOfficeFileError(QString("Cannot create file \"%1\".").arg(targetFile));
}

QImage RenderFirstPage(const QString &pdfFile)
{
    QPdfDocument document;
    if (document.load(pdfFile) != QPdfDocument::Error::None || document.pageCount() < 1)
        throw EOfficeConvertError("Error when convert xls to bitmap.");
    const QSizeF points = document.pagePointSize(0);
    // PDF points are 1/72 inch, so a page of 595x842 points becomes 793x1123 pixels at 96 dpi.
    double scale = 96.0 / 72.0;
    const double pixels = points.width() * points.height() * scale * scale;
    // The square root spreads the reduction over both sides. A page of 9000x9000 points would need
    // 12000x12000 pixels and comes down to 8192x8192, exactly the limit.
    if (pixels > kMaxPicturePixels)
        scale *= std::sqrt(kMaxPicturePixels / pixels);
    // A very thin page may round to 0 on one side; at least one pixel keeps the picture valid.
    const QSize size(std::max(1, int(std::lround(points.width() * scale))),
                     std::max(1, int(std::lround(points.height() * scale))));
    const QImage page = document.render(0, size);
    if (page.isNull())
        throw EOfficeConvertError("Error when convert xls to bitmap.");

    // The rendered page can have transparent pixels, so it is drawn over white before the alpha
    // channel is dropped.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, page);
    painter.end();
    return picture.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

void ConvertDocToRtf(const QString &docFile, const QString &rtfFile, QByteArray &rtfText)
{
    {
        QTemporaryDir output(OutputFolderTemplate(rtfFile));
        CheckOutputFolder(output, rtfFile);
        // A file left from an earlier run never passes for this run's result.
        const QString written = TOfficeProcess::Convert(docFile, "rtf", "rtf", output.path());
        if (written.isEmpty())
            throw EOfficeConvertError("Error when convert doc to rtf.");
        // QFile::rename does not overwrite an existing file, so the old target has to go first.
        QFile::remove(rtfFile);
        if (!QFile::rename(written, rtfFile))
            throw EOfficeFileError(QString("Cannot create file \"%1\".").arg(rtfFile));
    }

    // Another program may still hold the new file for a moment.
    for (int attempt = 1;; ++attempt) {
        try {
            ReadFileToString(rtfFile, rtfText);
            return;
        } catch (const EOfficeFileError &) {
            // Only file errors are retried. The last try throws before the pause, so no time is
            // lost after it.
            if (attempt == kReadTries)
                throw EOfficeConvertError("Error when read converted rtf file.");
        }
        QThread::msleep(kReadRetryDelayMs);
    }
}

void ConvertXlsToBitmap(const QString &xlsFile, const QString &bitmapFile, QImage &bitmap)
{
    // The folder is deleted together with this object, so it has to live until the PDF in it has
    // been drawn.
    QTemporaryDir output(OutputFolderTemplate(bitmapFile));
    CheckOutputFolder(output, bitmapFile);
    const QString pdf = TOfficeProcess::Convert(xlsFile, kFirstSheetPdfFilter, "pdf", output.path());
    if (pdf.isEmpty())
        throw EOfficeConvertError("Error when convert xls to bitmap.");
    QImage picture = RenderFirstPage(pdf);
    if (!picture.save(bitmapFile, "BMP"))
        throw EOfficeFileError(QString("Cannot create file \"%1\".").arg(bitmapFile));
    // Assigned last: when drawing or saving fails, the caller's picture is unchanged.
    bitmap = std::move(picture);
}

}  // namespace render
