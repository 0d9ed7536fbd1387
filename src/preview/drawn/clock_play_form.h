// The player of clock items (kind 25): the current date and time as a text
// from a template (MoveSpeed other than 1) or as an analog dial (MoveSpeed 1),
// with all of its looks from the settings text (sections TEXT and ANALOG).
//
// The text clock wraps the expanded template at the surface width, centres
// its lines and the block, and outlines it when ShowOutline is on. The dial
// is TLedClockUtility's. The picture is drawn on Play, on resize and on a
// 200 ms tick once at least one whole second of the clock has passed since
// the last redraw. A clock item has no end: the player never posts finished.
#pragma once

#include <QFont>

#include "preview/drawn/drawn_play_form.h"
#include "preview/drawn/led_clock_utility.h"

namespace preview {

class TClockPlayForm : public TDrawnPlayForm {
    Q_OBJECT
public:
    TClockPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TClockPlayForm() override;

    bool Analog() const { return Analog_; }
    const TLedClockUtility &Utility() const { return Utility_; }
    // The clock's date and time at the last redraw.
    double LastRedraw() const { return LastRedrawTime_; }

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    int DrawPicture(QPainter &Painter, const QSize &Surface) override;
    void Timer1Timer() override;

private:
    void DrawTextClock(QPainter &Painter, const QSize &Surface);

    bool Analog_ = false;
    QString Text_;
    bool ShowOutline_ = true;
    qint32 OutlineColor_ = 0;
    QFont Font_;
    qint32 FontColor_ = 0;
    TLedClockUtility Utility_;
    double LastRedrawTime_ = 0;
    qint64 LastRedrawTick_ = 0;
};

}  // namespace preview
