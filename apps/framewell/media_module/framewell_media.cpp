// The converter's media module (see media_module.h): the render functions
// that need FFmpeg or Qt PDF, behind one table.
#include "../media_module.h"

#include "render/office_conversion.h"
#include "render/video_frame_grabber.h"

namespace {

void GrabVideoFrame(const QString &fileName, QImage &frame)
{
    render::TVideo2ImageUtility grabber;
    grabber.GrabFrame(fileName, frame);
}

const TMediaModuleFunctions kFunctions{&GrabVideoFrame, &render::ConvertDocToRtf, &render::ConvertXlsToBitmap};

}  // namespace

extern "C" __attribute__((visibility("default"))) const TMediaModuleFunctions *FramewellMediaFunctions()
{
    return &kFunctions;
}
