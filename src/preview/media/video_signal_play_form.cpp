/*
 * Shows the first capture device through a session whose sink is set once and whose camera is
 * replaced for each item. PlayItem clears the old item, routes the input, starts the camera and
 * then the time check, which reports the finish. StopItem undoes this and also serves the
 * destructor.
 */
#include "preview/media/video_signal_play_form.h"

#include <QCamera>
#include <QMediaDevices>

#include "model/play_item.h"
#include "platform/v4l2_video_input_device.h"
#include "preview/media/capture_input_routing.h"
#include "preview/media/media_errors.h"

namespace preview {

TVideoSignalPlayForm::TVideoSignalPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TMediaPlayForm(Context, Mute, ZoomPercent), Timer1_(*Context.Clock, [this] { NotifyFinished(); })
{
    setWindowTitle(QStringLiteral("Video Signal..."));
    Session_.setVideoSink(Sink());
}

TVideoSignalPlayForm::~TVideoSignalPlayForm() { StopItem(); }

void TVideoSignalPlayForm::PlayItem(model::TWindowItem &, const model::TPlayItem &PlayItem)
{
    StopItem();
    NewItem(1);
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    // Raised after StopItem, so the player is left idle and can take a later item.
    if (devices.isEmpty())
        throw EMediaError("No available capture device.");
    // Inputs are switched before the picture starts: drivers refuse while streaming.
    if (const auto inputs = platform::OpenV4l2VideoInputDevice(QString::fromUtf8(devices.first().id()))) {
        RouteCrossbar(*inputs, PlayItem.Orientation());
        TuneChannel(*inputs, PlayItem.MoveSpeed());
    }
    Camera_ = std::make_unique<QCamera>(devices.first());
    // Connected before start, so a failure during the start is reported too.
    connect(Camera_.get(), &QCamera::errorOccurred, this, [this] { ReportFailure(QStringLiteral("Error when run.")); });
    Session_.setCamera(Camera_.get());
    Camera_->start();
    PlayTime_ = PlayItem.PlayTime();
    // With PlayTime 5, 5999 ms still counts as 5 seconds; the item finishes at the first tick from
    // 6000 ms.
    Timer1_.Start([this](qint64 elapsed) { return TPlayTimeCheck::MoreThanWholeSeconds(elapsed, PlayTime_); });
}

void TVideoSignalPlayForm::StopItem()
{
    Timer1_.Stop();
    if (!Camera_)
        return;
    // Cut off first, so that stopping cannot report a failure; the session lets go of the camera
    // before it is destroyed.
    Camera_->disconnect(this);
    Camera_->stop();
    Session_.setCamera(nullptr);
    Camera_.reset();
}

}  // namespace preview
