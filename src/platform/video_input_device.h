// The inputs and the analogue TV tuner of a video capture device, as the
// capture preview routes and tunes them before the picture starts. The
// capture preview sees only this interface, so tests put a fake device here;
// the real one is V4L2's (v4l2_video_input_device.h).
#pragma once

#include <QList>
#include <QString>

namespace platform {

struct TVideoInput {
    QString Name;
    // The input is fed by the device's TV tuner.
    bool IsTuner = false;
};

class TVideoInputDevice {
public:
    virtual ~TVideoInputDevice() = default;

    // The device's inputs in index order.
    virtual QList<TVideoInput> Inputs() = 0;
    // Makes the input of the index the one the device shows; false when the
    // device refuses.
    virtual bool SelectInput(int Index) = 0;
    virtual bool HasTuner() = 0;
    // Tunes the TV tuner to the video carrier of Hertz; false when refused.
    virtual bool SetFrequency(qint64 Hertz) = 0;
};

}  // namespace platform
