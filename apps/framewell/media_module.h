// The converter's media module: the video frame grab and the office
// conversions, built as a shared module beside the program and loaded the
// first time a source of those kinds comes. FFmpeg, Qt PDF and the hundred
// libraries they pull in would otherwise be loaded at every start, most of
// what a still picture costs.
//
// The module holds its own copies of the render functions it offers; they
// raise what those raise (all derived from std::exception).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

struct TMediaModuleFunctions {
    // render::TVideo2ImageUtility::GrabFrame with the default time limit.
    void (*GrabVideoFrame)(const QString &fileName, QImage &frame);
    // render::ConvertDocToRtf and render::ConvertXlsToBitmap.
    void (*ConvertDocToRtf)(const QString &docFile, const QString &rtfFile, QByteArray &rtfText);
    void (*ConvertXlsToBitmap)(const QString &xlsFile, const QString &bitmapFile, QImage &bitmap);
};

// The module's file name beside the program, and the name of its one entry:
// extern "C" const TMediaModuleFunctions *FramewellMediaFunctions().
inline constexpr char kMediaModuleFileName[] = "framewell_media.so";
inline constexpr char kMediaModuleEntry[] = "FramewellMediaFunctions";

// The module's functions, loading it on the first call (it stays loaded);
// raises EConvertError when it cannot be loaded.
const TMediaModuleFunctions &MediaModule();
