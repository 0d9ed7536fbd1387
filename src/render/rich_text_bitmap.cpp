/*
 * Measures an RTF text on a throwaway canvas, then paints it into a picture of the measured size.
 * The rectangle that the measuring call leaves behind also places the drawing, so both calls take
 * the same text, flags and scale. The file variant only loads the bytes and passes them on.
 */
#include "render/rich_text_bitmap.h"

#include <QPainter>

#include "render/color_value.h"
#include "render/draw_rtf_text.h"
#include "render/image_utility.h"
#include "render/office_conversion.h"

namespace render {

namespace {

constexpr quint8 kOneLineLayout = 1;

void SetUpCanvas(QPainter &painter)
{
    painter.setPen(Qt::black);
}

}  // namespace

void TRichTextBitmap::RtfToBitmap(const QByteArray &text, int width, quint8 layout, qint32 background,
                                  bool outline, qint32 outlineColor, QImage &target)
{
    // Just the value 1 turns wrapping off; 0, 2 or an unknown layout wraps at the given width.
    const quint8 flags = layout == kOneLineLayout ? 0 : DrawRtfFlagWordWrap;

    QRect needed(0, 0, width, 0);
    {
        QImage measureCanvas(1, 1, QImage::Format_RGB32);
        QPainter painter(&measureCanvas);
        SetUpCanvas(painter);
        DrawRtfText(painter, needed, text, quint8(flags | DrawRtfFlagMeasure), 100);
    }

    // A zero width or height gives a null picture: the painting below is skipped and the target
    // becomes null too.
    QImage picture(std::max(0, needed.left() + needed.width()), std::max(0, needed.top() + needed.height()),
                   QImage::Format_RGB32);
    picture.fill(ColorFromValue(background));
    if (!picture.isNull()) {
        QPainter painter(&picture);
        SetUpCanvas(painter);
        if (outline) {
            // The colour table is replaced in a copy, because the original colours are still
            // needed for the last pass, which covers the middle of the four shifted ones.
            QByteArray outlined = text;
            TImageUtility::ReplaceRtfColorTable(outlined, outlineColor);
            for (const QPoint offset : {QPoint(-1, -1), QPoint(-1, 1), QPoint(1, 1), QPoint(1, -1)}) {
                QRect moved = needed.translated(offset);
                DrawRtfText(painter, moved, outlined, flags, 100);
            }
        }
        QRect rect = needed;
        DrawRtfText(painter, rect, text, flags, 100);
    }
    target = picture.convertToFormat(QImage::Format_RGB888);
}

void TRichTextBitmap::RtfFileToBitmap(const QString &fileName, int width, quint8 layout, qint32 background,
                                      bool outline, qint32 outlineColor, QImage &target)
{
    QByteArray text;
    ReadFileToString(fileName, text);
    RtfToBitmap(text, width, layout, background, outline, outlineColor, target);
}

}  // namespace render
