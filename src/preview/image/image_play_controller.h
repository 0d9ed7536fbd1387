// Brings a new picture onto a player widget with one of 24 entry effects,
// frame by frame on a 30 ms clock timer, paints the frames on the widget, and
// posts WM_EFFECTDONE to it when the effect is over and the picture has been
// shown StayTime whole seconds (counted from Start, effect time included).
// The event carries the generation of its Start; Stop or the next Start makes
// it stale.
//
// Effects: 1 No Effect, 2 Fade In, 3 Blink (never ends: done at every phase
// change), 4 to 7 Fly In from Top, Bottom, Left, Right, 8 to 11 Fly In from
// Top Left, Top Right, Bottom Left, Bottom Right, 12 to 15 Push In from Top,
// Bottom, Left, Right, 16 Vertical Close, 17 Vertical Open, 18 Horizontal
// Close, 19 Horizontal Open, 20 Vertical Blinds, 21 Horizontal Blinds, 22
// Rectangle Enlarge, 23 Round Enlarge, 24 Diamond Enlarge. An effect takes
// about 4000 / s ticks (10,000 / s for the fade), s the entry speed to the
// power 1.5; no step is smaller than 0.001.
//
// After its end an effect of 2 and 4 to 15 redraws its last frame on every
// tick (so the picture comes back within a tick of a Resize); 16 to 24 are
// over for good and a Resize leaves the background. A picture without width
// or height ends without drawing.
//
// States: idle --Start--> running --done and stayed--> completed (the timer
// goes on redrawing) --Stop--> idle. A new Start begins from the frame on
// screen. Interface thread only.
#pragma once

#include <QImage>
#include <QObject>

#include <cstdint>
#include <memory>

#include "preview/image/image_effect_frames.h"
#include "preview/player/preview_messages.h"

class QWidget;

namespace core {
class TClock;
class TClockTimer;
}  // namespace core

namespace preview {

class TImagePlayController : public QObject {
    Q_OBJECT
public:
    // Paints and sizes its frame with the control (an event filter on it).
    TImagePlayController(QWidget *Control, core::TClock &Clock);
    ~TImagePlayController() override;

    void SetEffect(std::uint8_t Value) { Effect_ = Value; }
    // Speed := EntrySpeed to the power 1.5; a negative speed counts as 0.
    void SetSpeed(double EntrySpeed);
    void SetStayTime(int Seconds) { StayTime_ = Seconds; }

    void Start(const QImage &Picture);
    void Stop();
    // One frame step (the timer's handler); true when it drew a frame.
    bool Tick();
    // Frame := the control's client size, filled with the background.
    void Resize();

    std::uint8_t Effect() const { return Effect_; }
    double Speed() const { return Speed_; }
    double Progress() const { return Progress_; }
    bool Completed() const { return Completed_; }
    bool Running() const;
    TGeneration Generation() const { return Generation_; }
    const QImage &Frame() const { return Frame_; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The step of the effect; true when it drew a frame.
    bool Step(bool &Done);
    bool CommonStep(bool &Done);
    bool BlinkStep(bool &Done);
    double StepSize(int W, int H) const;
    double End(int W, int H) const;
    QImage Blank() const;

    QWidget *Control_;
    core::TClock &Clock_;
    std::uint8_t Effect_ = 1;
    double Speed_ = 0;
    int StayTime_ = 0;
    qint64 StartTime_ = 0;
    double Progress_ = 0;
    int DrawnProgress_ = 0;
    // Blink: the phase drawn last, -1 before the first.
    int BlinkPhase_ = -1;
    bool Completed_ = true;
    TGeneration Generation_ = 0;
    QImage FromPicture_, ToPicture_, Frame_;
    TMask Mask_;
    std::unique_ptr<core::TClockTimer> Timer_;
};

}  // namespace preview
