/*
 * Prepares a picture file for the screen and hands it to the controller, which animates and paints
 * it on this widget. PlayItem loads, scales and turns the picture before it touches the
 * controller, so an exception on the way leaves the current picture playing. The end comes back as
 * a WM_EFFECTDONE event, which event() passes on as NotifyFinished.
 */
#include "preview/image/image_file_play_form.h"

#include "model/play_item.h"
#include "model/window_item.h"
#include "preview/image/image_play_controller.h"
#include "preview/player/preview_errors.h"
#include "preview/player/quarter_turn.h"
#include "render/image_utility.h"

namespace preview {

TImageFilePlayForm::TImageFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TCustomPlayForm(Context, Mute, ZoomPercent),
      Controller_(std::make_unique<TImagePlayController>(this, *Context.Clock))
{
    setWindowTitle(QStringLiteral("Image File..."));
}

TImageFilePlayForm::~TImageFilePlayForm() = default;

void TImageFilePlayForm::PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    model::TRegionScreenProperty screen;
    WindowItem.GetScreenProperty(screen);
    Orientation_ = screen.ScreenOrientation;
    const std::uint8_t effect = PlayItem.EntryEffect() <= 23 ? std::uint8_t(PlayItem.EntryEffect() + 1) : 1;
    QImage loaded;
    render::TImageUtility::LoadImageFile(PlayItem.FileName(), loaded);
    const QImage picture = TurnForScreen(ScaleToClient(loaded, PlayItem.AspectRatio()), Orientation_);
    Controller_->SetEffect(effect);
    Controller_->SetSpeed(PlayItem.EntrySpeed());
    Controller_->SetStayTime(PlayItem.StayTime());
    Controller_->Start(picture);
}

void TImageFilePlayForm::StopItem() { Controller_->Stop(); }

QImage TImageFilePlayForm::ScaleToClient(const QImage &Picture, std::uint8_t AspectRatio) const
{
    // A turned screen is scaled for with the sides swapped, because the quarter turn follows: a
    // 300 x 200 widget gets a 200 x 300 picture, which the turn makes 300 x 200 again.
    const QSize size = Orientation_ == 0 ? QSize(width(), height()) : QSize(height(), width());
    unsigned char type;
    switch (AspectRatio) {
    case 0:
        type = render::TImageUtility::stFit;
        break;
    case 1:
        type = render::TImageUtility::stStretch;
        break;
    case 2:
        type = render::TImageUtility::stScaleCrop;
        break;
    default:
        throw EPreviewError("Wrong play info type.");
    }
    QImage scaled;
    render::TImageUtility::ScaleBitmap(Picture, type, size, ZoomPercent(), scaled);
    return scaled;
}

QImage TImageFilePlayForm::TurnForScreen(const QImage &Scaled, std::uint8_t Orientation)
{
    return TurnQuarter(Scaled, Orientation);
}

bool TImageFilePlayForm::event(QEvent *e)
{
    if (e->type() == WM_EFFECTDONE) {
        // An event posted before a Stop or a new Start may still be in the queue; its older
        // generation keeps it from finishing the item now playing. It is consumed all the same.
        if (static_cast<const TGenerationEvent *>(e)->Generation == Controller_->Generation())
            NotifyFinished();
        return true;
    }
    return TCustomPlayForm::event(e);
}

}  // namespace preview
