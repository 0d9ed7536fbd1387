// The player of capture devices (kind 4): shows the first video input of
// the machine (QMediaDevices::videoInputs) over the client area, its input
// routed to the item's source (Orientation: 0 tuner, 1 composite, 2
// S-Video) and its tuner set to the channel MoveSpeed (see
// capture_input_routing.h), and finishes at the first 100 ms tick after more
// than PlayTime whole seconds. The device's sound is not played.
//
// Play raises "No available capture device." on a machine without one, and
// the routing messages; a camera that fails once started posts "Error when
// run." after Play has returned.
#pragma once

#include <QMediaCaptureSession>

#include <memory>

#include "preview/media/media_play_form.h"
#include "preview/player/play_time_check.h"

class QCamera;

namespace preview {

class TVideoSignalPlayForm : public TMediaPlayForm {
    Q_OBJECT
public:
    TVideoSignalPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TVideoSignalPlayForm() override;

    QCamera *Camera() const { return Camera_.get(); }
    int PlayTime() const { return PlayTime_; }

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;

private:
    QMediaCaptureSession Session_;
    std::unique_ptr<QCamera> Camera_;
    int PlayTime_ = 0;
    TPlayTimeCheck Timer1_;
};

}  // namespace preview
