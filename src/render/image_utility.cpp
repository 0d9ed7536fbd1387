/*
 * Puts source pictures into a target of a requested size, draws RTF and pixel text as pictures,
 * decodes picture files and rewrites RTF colour tables. ScaleBitmap passes its source to one of
 * four scalers and then brings the result to 24 bits. The scalers reject an empty source before
 * they touch the target, and crop and fit lay a resampled copy centred on a black canvas. The
 * operations keep no state between calls: results leave through the reference argument, and
 * failures as exceptions.
 */
#include "render/image_utility.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "render/color_value.h"
#include "render/image_utility_errors.h"
#include "render/pixel_text_document.h"
#include "render/pixel_text_drawer.h"
#include "render/rich_text_bitmap.h"

namespace render {

namespace {

void RequireArea(const QImage &source)
{
    if (source.width() <= 0 || source.height() <= 0)
        throw EImageError("The picture has no width or height.");
}

// A new QImage has undefined pixels, so the fill is what makes uncovered borders black. An empty
// size yields a null picture.
QImage BlackPicture(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

// The source stretched to a size (half-tone, that is averaging when it shrinks).
QImage Stretched(const QImage &source, int width, int height)
{
    // A side that rounded down to 0 gives a null picture, which crop and fit test for before they
    // paint.
    if (width <= 0 || height <= 0)
        return QImage();
    return source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The strips of one axis: which part of a scaled picture `scaled` long lands
// where in a target `target` long, both centred.
struct Strip {
    int sourceStart, targetStart, length;
};

// Only one of the two starts can be above 0. With scaled 50 and target 20 the middle is cut out:
// source start 15, target start 0, length 20. With scaled 50 and target 80 all 50 are kept and
// placed at 15. An odd difference rounds down, leaving the extra pixel at the far end.
Strip CentredStrip(int scaled, int target)
{
    if (target < scaled)
        return {(scaled - target) / 2, 0, target};
    return {0, (target - scaled) / 2, scaled};
}

}  // namespace

void TImageUtility::ScaleBitmap(const QImage &source, unsigned char scaleType, const QSize &size, int percent,
                                QImage &target)
{
    switch (scaleType) {
    case stScaleCrop:
        ScaleCrop(source, size, percent, target);
        break;
    case stFit:
        ScaleFit(source, size, target);
        break;
    case stStretch:
        ScaleStretch(source, size, target);
        break;
    case stTile:
        ScaleTile(source, size, target);
        break;
    default:
        break;
    }
    // The scalers deliver various pixel formats, since stretching may keep that of the source;
    // callers get RGB888 from here. A null target stays null.
    target = target.convertToFormat(QImage::Format_RGB888);
}

void TImageUtility::ScaleCrop(const QImage &source, const QSize &size, int percent, QImage &target)
{
    RequireArea(source);
    // At 100 percent the pixels are taken over without resampling. Otherwise the product is formed
    // in 64 bits, so a large percentage cannot overflow before the division. A 50 pixel side at 1
    // percent becomes 0, and the target then stays wholly black.
    const QImage scaled = percent == 100
        ? source
        : Stretched(source, int(qint64(percent) * source.width() / 100), int(qint64(percent) * source.height() / 100));
    const Strip across = CentredStrip(scaled.width(), size.width());
    const Strip down = CentredStrip(scaled.height(), size.height());
    target = BlackPicture(size);
    if (scaled.isNull())
        return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(across.targetStart, down.targetStart), scaled,
                      QRect(across.sourceStart, down.sourceStart, across.length, down.length));
}

void TImageUtility::ScaleFit(const QImage &source, const QSize &size, QImage &target)
{
    RequireArea(source);
    const qint64 sw = source.width();
    const qint64 sh = source.height();
    // The axis with the smaller ratio limits the size. For 400x300 into 200x100 the ratios are 0.5
    // and 0.33, so the height is 100 and the width 400 * 100 / 300 = 133, drawn 33 pixels from the
    // left.
    const int w = double(size.width()) / sw > double(size.height()) / sh ? int(sw * size.height() / sh)
                                                                         : size.width();
    const int h = double(size.width()) / sw > double(size.height()) / sh ? size.height()
                                                                         : int(size.width() * sh / sw);
    // A very flat source can lose a side here: 1000x1 into 100x100 gives a height of 0, a null
    // picture and a plain black target.
    const QImage stretched = Stretched(source, w, h);
    target = BlackPicture(size);
    if (stretched.isNull())
        return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint((size.width() - w) / 2, (size.height() - h) / 2), stretched);
}

void TImageUtility::ScaleStretch(const QImage &source, const QSize &size, QImage &target)
{
    RequireArea(source);
    // No black canvas is needed, because the stretched picture covers the whole size. An empty
    // size leaves the target null.
    target = Stretched(source, size.width(), size.height());
}

void TImageUtility::ScaleTile(const QImage &source, const QSize &size, QImage &target)
{
    RequireArea(source);
    target = BlackPicture(size);
    if (target.isNull())
        return;
    const int sw = source.width();
    const int sh = source.height();
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The "<=" adds the tile that covers a remainder: a height of 250 with 100 pixel tiles needs
    // rows 0, 1 and 2. At an exact multiple the additional row starts outside the target and is
    // clipped.
    for (int r = 0; r <= size.height() / sh; ++r) {
        for (int c = 0; c <= size.width() / sw; ++c)
            painter.drawImage(QPoint(c * sw, r * sh), source);
    }
}

void TImageUtility::RtfToBitmap(const QByteArray &text, int width, quint8 layout, qint32 background, bool outline,
                                qint32 outlineColor, QImage &target)
{
    TRichTextBitmap::RtfToBitmap(text, width, layout, background, outline, outlineColor, target);
}

void TImageUtility::RtfFileToBitmap(const QString &fileName, int width, quint8 layout, qint32 background,
                                    bool outline, qint32 outlineColor, QImage &target)
{
    TRichTextBitmap::RtfFileToBitmap(fileName, width, layout, background, outline, outlineColor, target);
}

void TImageUtility::PixelTextToBitmap(const QByteArray &xml, int width, bool noWrap, qint32 background,
                                      QImage &target)
{
    TPixelTextDocument document;
    document.LoadFromString(xml);
    TPixelTextDrawer drawer(&document);
    // Without wrapping the drawer keeps its own Width and the argument is ignored. Width must be
    // set before Measure, since the measured size decides the size of the target.
    if (!noWrap)
        drawer.Width = width;
    const QSize size = drawer.Measure();
    target = QImage(size, QImage::Format_RGB32);
    // A text that measures as empty gives a null picture, on which no painter can be opened.
    if (target.isNull())
        return;
    target.fill(ColorFromValue(background));
    QPainter painter(&target);
    drawer.Draw(painter);
}

void TImageUtility::LoadImageFile(const QString &fileName, QImage &target)
{
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    const char *format = nullptr;
    if (extension == QLatin1String("JPG") || extension == QLatin1String("JPEG"))
        format = "JPEG";
    else if (extension == QLatin1String("PNG"))
        format = "PNG";
    else if (extension == QLatin1String("BMP"))
        format = "BMP";
    else
        throw EImageError("Unknown image type!");
    QImageReader reader(fileName, format);
    QImage picture = reader.read();
    // The picture is decoded into a local first, so a failed read leaves the target as it was.
    if (picture.isNull())
        throw EImageError(reader.errorString());
    target = picture;
}

void TImageUtility::ReplaceRtfColorTable(QByteArray &rtf, qint32 color)
{
    const qsizetype start = rtf.indexOf("{\\colortbl");
    if (start < 0)
        return;
    // The table ends at the first closing brace after its start. An unterminated table leaves the
    // text unchanged.
    const qsizetype close = rtf.indexOf('}', start);
    if (close < 0)
        return;
    const QByteArray table = rtf.mid(start, close - start + 1);
    // The last entry is what follows the last ";", at least the closing "}".
    QList<QByteArray> entries = table.split(';');
    const QColor value = ColorFromValue(color);
    const QByteArray replacement = QStringLiteral("\\red%1\\green%2\\blue%3")
                                       .arg(value.red())
                                       .arg(value.green())
                                       .arg(value.blue())
                                       .toLatin1();
    // For "{\colortbl;\red0\green0\blue0;\red9\green9\blue9;}" the split gives four pieces. Pieces
    // 1 and 2 are replaced; piece 0 holds the group's opening and the automatic colour, and the
    // last holds the brace, so both must survive. The number of entries stays the same, which
    // keeps the colour indexes in the text valid.
    for (qsizetype i = 1; i + 1 < entries.size(); ++i)
        entries[i] = replacement;
    rtf = rtf.left(start) + entries.join(';') + rtf.mid(close + 1);
}

}  // namespace render
