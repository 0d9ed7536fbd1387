// TMainProcessor: the still-image converter's work for one run. Convert picks
// the conversion by the source's extension (without regard to case), leaves
// the result in Bitmap with 24 bits per pixel and saves it as a bitmap file
// (bitmap_file.h) whatever the target's extension:
//
//   .bmp .jpg .jpeg .gif .png   the picture (a GIF's first frame), fitted into
//                               200 x 200 (FitSize), never enlarged
//   .rtf                        the text drawn by DrawRtfText on black, 98 x 68
//                               (text without a colour of its own in white)
//   .doc                        converted to RTF by LibreOffice, then as .rtf
//   .txt                        the text in white on black, 98 x 68
//   .xls                        the top-left 98 x 68 pixels of the first
//                               sheet's picture (LibreOffice) on white
//   anything else, also none    a frame 3 s into the video, fitted as a picture
//
// A missing or empty (zero-byte) source fails. Convert answers false on every
// failure and writes nothing then; it reports nothing. Documents are drawn
// with fonts, so the process needs a QGuiApplication for them (DrawsDocument);
// pictures and videos need only the core application. A JPEG is decoded at
// the thumbnail's size. Videos and office documents go through the media
// module (media_module.h), loaded only for them. Temporary files of the office conversions go to the data
// folder (AppDataUtility must exist) under new GUID names and are deleted
// again in every case.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class TMainProcessor {
public:
    static constexpr int MaxThumbnailSize = 200;
    static constexpr int DocumentWidth = 98;
    static constexpr int DocumentHeight = 68;

    bool Convert(const QString &sourceFile, const QString &targetFile);
    // True when the source is drawn as a document (with fonts).
    static bool DrawsDocument(const QString &sourceFile);

    void LoadBitmapFile(const QString &fileName);
    void LoadJpegFile(const QString &fileName);
    void LoadGifFile(const QString &fileName);
    void LoadPngFile(const QString &fileName);
    void LoadVideoFile(const QString &fileName);
    void RenderRtfFile(const QString &fileName);
    void RenderWordFile(const QString &fileName);
    void RenderTextFile(const QString &fileName);
    void RenderExcelFile(const QString &fileName);

    // Sizes Bitmap to FitSize of the picture and draws the picture into it.
    void DrawThumbnail(const QImage &picture);

    // The size of a thumbnail of a W x H picture: as it is when it fits into
    // 200 x 200, else 200 on its longer side (divisions truncated).
    static QSize FitSize(int width, int height);

    const QImage &Bitmap() const { return bitmap_; }

private:
    // Reads a picture with the decoder of that format only; DecodeReduced
    // asks the decoder for the thumbnail's size directly.
    void LoadPictureFile(const QString &fileName, const char *format, bool decodeReduced = false);
    // A document picture filled with `fill`, to be drawn on and then stored.
    static QImage DocumentCanvas(Qt::GlobalColor fill);
    void SetBitmap(const QImage &picture);

    QImage bitmap_;
};

extern TMainProcessor *MainProcessor;
