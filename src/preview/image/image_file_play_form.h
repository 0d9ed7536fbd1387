// The player of picture files (kind 10): loads a JPEG, PNG or BMP file, puts
// it into the window by the item's scale type (AspectRatio 0 fit keeping the
// aspect ratio, 1 stretch, 2 no scale; another value raises "Wrong play info
// type."), turns it a quarter turn on a turned screen (anticlockwise for
// orientation 1, clockwise for 2), and brings it on with the item's entry
// effect (EntryEffect 0 to 23 gives effect EntryEffect + 1, anything else no
// effect) at its entry speed. The item ends when the effect is over and the
// picture has stayed StayTime whole seconds. A failure leaves the previous
// picture on screen.
#pragma once

#include <memory>

#include "preview/player/custom_play_form.h"

namespace preview {

class TImagePlayController;

class TImageFilePlayForm : public TCustomPlayForm {
    Q_OBJECT
public:
    TImageFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TImageFilePlayForm() override;

    std::uint8_t Orientation() const { return Orientation_; }
    TImagePlayController &Controller() const { return *Controller_; }

    // The scaled picture turned for the orientation (TurnQuarter).
    static QImage TurnForScreen(const QImage &Scaled, std::uint8_t Orientation);

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    bool event(QEvent *e) override;

private:
    QImage ScaleToClient(const QImage &Picture, std::uint8_t AspectRatio) const;

    std::uint8_t Orientation_ = 0;
    std::unique_ptr<TImagePlayController> Controller_;
};

}  // namespace preview
