// A decoded video frame as a picture of the size it is painted at. Planar
// and semi-planar 4:2:0 frames (I420, YV12, NV12, NV21, what the decoders
// hand the preview) are sampled straight into the smaller picture, nearest
// pixel, with the frame's BT.601 or BT.709 matrix and video or full range;
// this spares converting every pixel of a large frame that is shown small.
// Other formats go through QVideoFrame::toImage and are scaled. A frame that
// cannot be read gives a null picture.
#pragma once

#include <QImage>

class QVideoFrame;

namespace preview {

QImage FramePicture(const QVideoFrame &Frame, const QSize &Size);

}  // namespace preview
