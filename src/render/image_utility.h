// Picture operations that the preview players, the package writer and the
// console builder share: putting a picture into a target size by one of four
// scale types, making a picture of exactly the size a pixel text needs, and
// loading JPEG, PNG and BMP files. Every operation resizes its target.
//
// Scale types: 0 scale by a percentage and crop, centred on black; 1 fit
// inside keeping the aspect ratio, centred on black; 2 stretch; 3 tile from
// the top-left corner. A source without width or height raises EImageError.
// Colours are the suite's 32-bit values (red in the lowest byte).
// Interface thread only (pixel text goes through the global font engine).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace render {

class TImageUtility {
public:
    enum : unsigned char { stScaleCrop = 0, stFit = 1, stStretch = 2, stTile = 3 };

    // Any other scale type leaves the target as it was; the target ends as a
    // 24-bit picture either way.
    static void ScaleBitmap(const QImage &source, unsigned char scaleType, const QSize &size, int percent,
                            QImage &target);
    static void ScaleCrop(const QImage &source, const QSize &size, int percent, QImage &target);
    static void ScaleFit(const QImage &source, const QSize &size, QImage &target);
    static void ScaleStretch(const QImage &source, const QSize &size, QImage &target);
    static void ScaleTile(const QImage &source, const QSize &size, QImage &target);

    // Pictures of RTF text at the size it needs; see TRichTextBitmap.
    static void RtfToBitmap(const QByteArray &text, int width, quint8 layout, qint32 background, bool outline,
                            qint32 outlineColor, QImage &target);
    static void RtfFileToBitmap(const QString &fileName, int width, quint8 layout, qint32 background,
                                bool outline, qint32 outlineColor, QImage &target);

    // Lays the pixel-text XML out at scale 1 (wrapped and aligned within
    // `width` unless `noWrap`), sizes the target to it, fills it with the
    // background and draws the text. Document and font errors pass out.
    static void PixelTextToBitmap(const QByteArray &xml, int width, bool noWrap, qint32 background,
                                  QImage &target);

    // By the extension, without regard to case: ".jpg"/".jpeg", ".png",
    // ".bmp"; anything else raises "Unknown image type!".
    static void LoadImageFile(const QString &fileName, QImage &target);

    // Recolours every entry of the RTF colour table but the first (the
    // automatic colour) to `color`; text without a table stays as it is.
    static void ReplaceRtfColorTable(QByteArray &rtf, qint32 color);
};

}  // namespace render
