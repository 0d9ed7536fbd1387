// The player of timer items (kind 26): how far the clock's present is from a
// target date and time, as days, hours, minutes and seconds in a template (the
// item's InternalText), counting down before the target and up after it.
//
//  - Target: FileName as a day count written with "." (days since
//    1899-12-30, the time of day as the fraction); a text that is no number
//    counts as 0.
//  - S, the seconds shown: the distance between target and now in whole
//    milliseconds, without sign, truncated to seconds.
//  - Placeholders, in this order, ignoring case, decimal without leading
//    zeros: "%d" S div 86400, "%h" (S div 3600) mod 24, "%m" (S div 60) mod
//    60, "%s" S mod 60. The text wraps at the surface width, lines and block
//    centred, in the item's font and colour, without outline.
//  - A 200 ms tick redraws when S changed or the widget was resized; once
//    more whole seconds than StayTime have passed since Play the item has
//    played out and finished is posted, once per Play.
#pragma once

#include <QFont>

#include "preview/drawn/drawn_play_form.h"

namespace preview {

class TTimerPlayForm : public TDrawnPlayForm {
    Q_OBJECT
public:
    TTimerPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TTimerPlayForm() override;

    double Target() const { return Target_; }
    qint64 Seconds() const { return Seconds_; }
    // The template filled for S seconds.
    static QString FillTemplate(const QString &Template, qint64 S);
    // The target of a FileName text.
    static double ReadTarget(const QString &FileName);

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    int DrawPicture(QPainter &Painter, const QSize &Surface) override;
    void Timer1Timer() override;
    void Resized() override;

private:
    qint64 ComputeSeconds() const;

    double Target_ = 0;
    QString Template_;
    QFont Font_;
    qint32 FontColor_ = 0;
    qint64 Seconds_ = 0;
    bool Resized_ = false;
};

}  // namespace preview
