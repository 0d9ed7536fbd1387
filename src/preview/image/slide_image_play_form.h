// The player of slides (kinds 16 rich text, 17 pixel text, 18 Word, 19
// Excel): renders the item into one picture at terminal width (client width x
// 100 div ZoomPercent), scales it to the zoom, and shows it standing still
// for StayTime whole seconds (MoveDirection 0) or sliding across the window
// (1 right to left, 2 left to right, 3 bottom to top, 4 top to bottom; the
// item ends when the picture has left the window; other values never end) at
// MoveSpeed x MoveSpeed x zoom / 100 / 500 pixels a 30 ms tick, at least
// 0.001. Around the picture the window shows the item's background colour,
// and only that once the item has ended.
//
// Word items are read by their extension: ".rtf" directly, ".doc" and ".docx"
// through the conversion cache; any other extension gives an empty picture.
// Excel sheets come from the conversion cache, at their own size or, with
// RepeatTimes not 0, fitted to the window width. An empty picture shows the
// background and ends like any other. Renderer and cache errors pass out of
// Play.
#pragma once

#include <QImage>

#include <memory>

#include "preview/player/custom_play_form.h"

namespace core {
class TClockTimer;
}

namespace preview {

class TSlideImagePlayForm : public TCustomPlayForm {
    Q_OBJECT
public:
    TSlideImagePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TSlideImagePlayForm() override;

    const QImage &Picture() const { return Picture_; }
    bool Playing() const { return Playing_; }
    std::uint8_t MoveMode() const { return MoveMode_; }
    double Position() const { return Position_; }
    double Step() const { return Step_; }
    int BackgroundColor() const { return BackgroundColor_; }

    // One move step (the timer's handler).
    void TimerTick();

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    void paintEvent(QPaintEvent *e) override;

private:
    QImage Render(const model::TPlayItem &PlayItem, int width) const;

    QImage Picture_;
    std::unique_ptr<core::TClockTimer> MoveTimer_;
    int BackgroundColor_ = 0;
    bool Playing_ = false;
    std::uint8_t MoveMode_ = 0;
    int StayTime_ = 0;
    // Steady milliseconds of the clock at Play.
    qint64 StartTime_ = 0;
    double Position_ = 0;
    double Step_ = 0;
};

}  // namespace preview
