// The part every text player shares: the render size, the form font, the
// background, the frame and its quarter turn, and the 30 ms timer.
//
//  - Render size RW x RH is the client size, width and height exchanged when
//    the region is turned (Orientation not 0); the text is laid out upright
//    at that size and the frame turned when it is shown (TurnQuarter:
//    anticlockwise for 1, clockwise for 2; any other orientation leaves the
//    frame shown unchanged).
//  - The form font is the item's FontName at FontSize x ZoomPercent div 100
//    points (render::TDrawText::Font) in FontColor.
//  - A frame is a copy of the background with the text drawn on it, first
//    four times in the outline colour moved by ZoomPercent div 100 pixels
//    diagonally (so below zoom 100 the outline lies under the text) when the
//    outline is on.
//  - A resize prepares the background anew, lets the player lay its text out
//    again (Relayout) and repaints; the frame follows at the next tick.
// The frame painted is Display, at 0,0. Interface thread only.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include "core/clock_timer.h"
#include "preview/player/custom_play_form.h"
#include "preview/text/text_background.h"

namespace render {
class TDrawText;
}

namespace preview {

class TTextPlayForm : public TCustomPlayForm {
    Q_OBJECT
public:
    TTextPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent, const QString &Caption);
    ~TTextPlayForm() override;

    std::uint8_t Orientation() const { return Orientation_; }
    const QImage &Background() const { return Background_; }
    const QImage &Display() const { return Display_; }
    const QFont &Font() const { return Font_; }
    bool TimerActive() const { return Timer1_.IsActive(); }
    QSize RenderSize() const;

    // One tick of the 30 ms timer.
    virtual void Timer1Timer() = 0;

protected:
    struct TOutline {
        bool Show = false;
        qint32 Color = 0;
    };

    // Orientation from the window's screen, the font from the item.
    void ReadScreenAndFont(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem);
    void SetBackground(const TTextBackground &Background);
    void PrepareBackground();
    // Draws Text in Rect on a copy of the background, with its outline, and
    // shows the frame (turned); a null Text shows the background alone.
    void RenderFrame(const render::TDrawText *Text, const QRect &Rect, const TOutline &Outline);
    virtual void Relayout() {}

    core::TClockTimer &Timer1() { return Timer1_; }

    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    core::TClockTimer Timer1_;
    std::uint8_t Orientation_ = 0;
    TTextBackground BackgroundSpec_;
    QFont Font_;
    QColor FontColor_;
    QImage Background_;
    QImage Display_;
    // The frame drawn upright; its buffer is kept from tick to tick.
    QImage Frame_;
};

}  // namespace preview
