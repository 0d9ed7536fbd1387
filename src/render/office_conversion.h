// Word and Excel documents as RTF text and pictures, converted by LibreOffice
// (TOfficeProcess; each call starts and ends one LibreOffice run, which takes
// seconds, so callers cache the results).
//
//  - ConvertDocToRtf writes the document as RTF into rtfFile (replacing it)
//    and returns that file's bytes.
//  - ConvertXlsToBitmap makes a picture of the used cells of the workbook's
//    first sheet (LibreOffice prints that sheet onto one page of the used
//    area's size, which is drawn at 96 dpi on white), saves it as a 24-bit BMP
//    file and returns it. A picture larger than 64 million pixels is scaled
//    down to that many.
//  - ReadFileToString returns a file's whole content.
//
// Errors (office_errors.h): EOfficeNotInstalled and EOfficeProcessError from the
// LibreOffice run, EOfficeConvertError when it left no usable result,
// EOfficeFileError for files that cannot be read or written. Nothing is
// written to the target file when the conversion failed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace render {

void ConvertDocToRtf(const QString &docFile, const QString &rtfFile, QByteArray &rtfText);

void ConvertXlsToBitmap(const QString &xlsFile, const QString &bitmapFile, QImage &bitmap);

void ReadFileToString(const QString &fileName, QByteArray &text);

}  // namespace render
