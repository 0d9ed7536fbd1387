// Pictures of exactly the size an RTF text needs, for the package writer and
// the slide-picture player. The text is measured and drawn with DrawRtfText at
// 100 %; runs that name no font or colour take the application's default font
// in black. With the outline on, a copy of the text whose colour table is
// turned into the outline colour (all entries but the automatic colour, see
// TImageUtility::ReplaceRtfColorTable) is drawn one pixel off in the four
// diagonal directions first. Colours are the suite's 32-bit values (red in
// the lowest byte). The target ends as a 24-bit picture. Interface thread only.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace render {

class TRichTextBitmap {
public:
    // Layout 1 keeps each paragraph on one line; any other value wraps
    // words at `width`. The picture is as wide as the widest line (never wider
    // than `width` when wrapping) and as high as the text.
    static void RtfToBitmap(const QByteArray &text, int width, quint8 layout, qint32 background,
                            bool outline, qint32 outlineColor, QImage &target);

    // The whole file's bytes as the text; file errors raise EOfficeFileError.
    static void RtfFileToBitmap(const QString &fileName, int width, quint8 layout, qint32 background,
                                bool outline, qint32 outlineColor, QImage &target);
};

}  // namespace render
