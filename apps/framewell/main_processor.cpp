/*
 * Turns one source file into a small RGB888 picture and hands it to SaveBitmapFile. Convert looks
 * up a member function by extension in kConversions and calls it; each conversion ends in
 * SetBitmap, which stores the result in bitmap_ for saving. Pictures and video frames get there
 * through DrawThumbnail, which scales them, while documents are painted on a fixed-size canvas.
 * Failures inside a conversion travel as exceptions up to Convert, which turns them into false.
 */
#include "main_processor.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStringDecoder>
#include <QThread>
#include <QUuid>

#include <exception>

#include "bitmap_file.h"
#include "convert_error.h"
#include "core/app_data_utility.h"
#include "media_module.h"
#include "render/draw_rtf_text.h"
#include "render/office_conversion.h"

// Not an owner: main points it at its processor for the length of the conversion and sets it back
// to null afterwards.
TMainProcessor *MainProcessor = nullptr;

namespace {

constexpr int kRtfReadTries = 11;
constexpr int kRtfReadRetryDelayMs = 500;

using TConversion = void (TMainProcessor::*)(const QString &);

struct TConversionKind {
    const char *extension;
    TConversion conversion;
    // Documents are drawn with fonts, which need the GUI application.
    bool document;
};

// Both Convert and DrawsDocument read this table, so the application type chosen in main and the
// conversion run later agree. A document type added here needs its last field true, or it would be
// drawn without the GUI application.
const TConversionKind kConversions[] = {
    {".bmp", &TMainProcessor::LoadBitmapFile, false},  {".jpg", &TMainProcessor::LoadJpegFile, false},
    {".jpeg", &TMainProcessor::LoadJpegFile, false},   {".gif", &TMainProcessor::LoadGifFile, false},
    {".png", &TMainProcessor::LoadPngFile, false},     {".rtf", &TMainProcessor::RenderRtfFile, true},
    {".doc", &TMainProcessor::RenderWordFile, true},   {".txt", &TMainProcessor::RenderTextFile, true},
    {".xls", &TMainProcessor::RenderExcelFile, true},
};

// The extension with its dot, as the file's name ends; empty when it has none.
QString ExtensionOf(const QString &fileName)
{
    // The folder part is cut off first, so a dot in a folder name does not count: "/a.b/clip"
    // gives an empty extension, "/a.b/clip.old.PNG" gives ".PNG".
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot);
}

// The kind of an extension; none for a video.
const TConversionKind *KindOf(const QString &extension)
{
    for (const TConversionKind &kind : kConversions) {
        if (extension.compare(QLatin1String(kind.extension), Qt::CaseInsensitive) == 0)
            return &kind;
    }
    return nullptr;
}

TConversion ConversionFor(const QString &extension)
{
    const TConversionKind *kind = KindOf(extension);
    // An unknown or empty extension is not an error here; it is tried as a video and fails there
    // if it is none.
    return kind ? kind->conversion : &TMainProcessor::LoadVideoFile;
}

// A temporary file in the data folder, named by a new GUID, deleted when it goes.
class TTemporaryDataFile {
public:
    // Only the name is formed here; no file is created.
    explicit TTemporaryDataFile(const QString &extension)
        : fileName_(core::AppDataUtility->AppDataPath() +
                    QUuid::createUuid().toString(QUuid::Id128).toUpper() + extension)
    {
    }
    // Removing a file that was never created merely returns false, so this also serves a
    // conversion that failed early.
    ~TTemporaryDataFile() { QFile::remove(fileName_); }
    // A copy would delete the file while the other object still uses its name.
    TTemporaryDataFile(const TTemporaryDataFile &) = delete;
    TTemporaryDataFile &operator=(const TTemporaryDataFile &) = delete;

    const QString &FileName() const { return fileName_; }

private:
    QString fileName_;
};

// The canvas's default font: 8 points at 96 dpi.
QFont CanvasFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // 8 points * 96 / 72 = 10.67 pixels, rounded to 11.
    font.setPixelSize(11);
    return font;
}

// The text of a plain-text file: UTF-16 LE after FF FE, UTF-8 after EF BB BF,
// else the whole file in the system code page (UTF-8 here).
QString ReadPlainText(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EConvertError(QString("Cannot open file \"%1\".").arg(fileName));
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; without this test a broken read would pass as a
    // shorter text.
    if (file.error() != QFileDevice::NoError)
        throw EConvertError(QString("Cannot read file \"%1\".").arg(fileName));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

}  // namespace

bool TMainProcessor::DrawsDocument(const QString &sourceFile)
{
    const TConversionKind *kind = KindOf(ExtensionOf(sourceFile));
    return kind && kind->document;
}

bool TMainProcessor::Convert(const QString &sourceFile, const QString &targetFile)
{
    try {
        const QFileInfo source(sourceFile);
        if (!source.isFile())
            throw EConvertError("File not exists.");
        // A file of no bytes is no picture, video or document of any kind.
        if (source.size() == 0)
            throw EConvertError("File is empty.");
        (this->*ConversionFor(ExtensionOf(sourceFile)))(sourceFile);
        // Saving comes last, so a conversion that raises never touches the target.
        SaveBitmapFile(bitmap_, targetFile);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// 400 x 300 becomes 200 x 150. A 300 x 300 square takes the last branch and becomes 200 x 200. A
// 1000 x 3 strip gives 200 x 0, since 600 / 1000 truncates, so callers raise each side to at least
// 1. The 64-bit product keeps large sides from overflowing.
QSize TMainProcessor::FitSize(int width, int height)
{
    if (width <= MaxThumbnailSize && height <= MaxThumbnailSize)
        return QSize(width, height);
    if (height < width)
        return QSize(MaxThumbnailSize, int(qint64(height) * MaxThumbnailSize / width));
    return QSize(int(qint64(width) * MaxThumbnailSize / height), MaxThumbnailSize);
}

void TMainProcessor::SetBitmap(const QImage &picture) { bitmap_ = picture.convertToFormat(QImage::Format_RGB888); }

void TMainProcessor::DrawThumbnail(const QImage &picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        throw EConvertError("Picture without width or height.");
    const QSize size = FitSize(picture.width(), picture.height());
    // A side that truncates to nothing keeps one pixel, so the picture still saves.
    const QSize target(qMax(1, size.width()), qMax(1, size.height()));
    // The target already carries the proportions, so the scaling may ignore the aspect ratio.
    SetBitmap(picture.convertToFormat(QImage::Format_RGB32)
                  .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TMainProcessor::LoadPictureFile(const QString &fileName, const char *format, bool decodeReduced)
{
    QImageReader reader(fileName, format);
    // The extension alone decides: a PNG file named .jpg is refused, not recognised by its
    // content.
    reader.setAutoDetectImageFormat(false);
    if (decodeReduced) {
        // The decoder makes the thumbnail's size itself, from a fraction of
        // the work of a whole picture.
        const QSize size = reader.size();
        // When the decoder cannot tell the size, QSize is invalid with sides of -1; the test is
        // then false and the picture is decoded whole.
        if (size.width() > MaxThumbnailSize || size.height() > MaxThumbnailSize) {
            const QSize fit = FitSize(size.width(), size.height());
            reader.setScaledSize(QSize(qMax(1, fit.width()), qMax(1, fit.height())));
        }
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        throw EConvertError(reader.errorString());
    // A reduced picture passes through unchanged: 4000 x 3000 was decoded as 200 x 150, which
    // FitSize returns as it is.
    DrawThumbnail(picture);
}

void TMainProcessor::LoadBitmapFile(const QString &fileName) { LoadPictureFile(fileName, "bmp"); }

void TMainProcessor::LoadJpegFile(const QString &fileName) { LoadPictureFile(fileName, "jpeg", true); }

void TMainProcessor::LoadGifFile(const QString &fileName) { LoadPictureFile(fileName, "gif"); }

void TMainProcessor::LoadPngFile(const QString &fileName) { LoadPictureFile(fileName, "png"); }

void TMainProcessor::LoadVideoFile(const QString &fileName)
{
    QImage frame;
    MediaModule().GrabVideoFrame(fileName, frame);
    DrawThumbnail(frame);
}

QImage TMainProcessor::DocumentCanvas(Qt::GlobalColor fill)
{
    QImage canvas(DocumentWidth, DocumentHeight, QImage::Format_RGB32);
    canvas.fill(fill);
    return canvas;
}

void TMainProcessor::RenderRtfFile(const QString &fileName)
{
    QByteArray text;
    render::ReadFileToString(fileName, text);
    QImage canvas = DocumentCanvas(Qt::black);
    {
        // The inner block ends the painter before the canvas is read by SetBitmap.
        QPainter painter(&canvas);
        painter.setFont(CanvasFont());
        // Text without a colour of its own would be black on black.
        painter.setPen(Qt::white);
        QRect rect(0, 0, DocumentWidth, DocumentHeight);
        render::DrawRtfText(painter, rect, text, 0, 100);
    }
    SetBitmap(canvas);
}

void TMainProcessor::RenderWordFile(const QString &fileName)
{
    // Declared before the conversion, so the file is deleted on return and on every exception
    // below.
    const TTemporaryDataFile rtfFile(QStringLiteral(".rtf"));
    QByteArray text;
    MediaModule().ConvertDocToRtf(fileName, rtfFile.FileName(), text);
    if (!QFileInfo::exists(rtfFile.FileName()))
        throw EConvertError("Error when convert doc to rtf.");
    // Each try reads and draws the file again on a new canvas. Eleven tries have ten pauses of 500
    // ms between them, so a file that stays unreadable costs about 5 seconds of waiting before the
    // error.
    for (int attempt = 1;; ++attempt) {
        try {
            RenderRtfFile(rtfFile.FileName());
            return;
        } catch (const std::exception &) {
            if (attempt == kRtfReadTries)
                throw EConvertError("Error when read converted rtf file.");
            QThread::msleep(kRtfReadRetryDelayMs);
        }
    }
}

void TMainProcessor::RenderTextFile(const QString &fileName)
{
    QString text = ReadPlainText(fileName);
    // The pairs go first; replacing single returns first would turn each "\r\n" into two line
    // breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QImage canvas = DocumentCanvas(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setFont(CanvasFont());
        painter.setPen(Qt::white);
        // No word wrap is asked for, so a long line is cut at the right edge, as are lines below
        // the canvas.
        painter.drawText(QRect(0, 0, DocumentWidth, DocumentHeight), Qt::AlignLeft | Qt::AlignTop, text);
    }
    SetBitmap(canvas);
}

void TMainProcessor::RenderExcelFile(const QString &fileName)
{
    const TTemporaryDataFile bitmapFile(QStringLiteral(".bmp"));
    QImage sheet;
    MediaModule().ConvertXlsToBitmap(fileName, bitmapFile.FileName(), sheet);
    QImage canvas = DocumentCanvas(Qt::white);
    {
        QPainter painter(&canvas);
        // The source rectangle is copied without scaling; where the sheet is smaller than the
        // canvas, the white fill stays.
        painter.drawImage(QPoint(0, 0), sheet, QRect(0, 0, DocumentWidth, DocumentHeight));
    }
    SetBitmap(canvas);
}
