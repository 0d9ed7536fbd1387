// The player of sensor items (kind 30). The editor has no instruments, so the
// template (the item's InternalText) is filled with fixed sample readings,
// replaced in this order, ignoring case: "%temperature%" and
// "%temperature:celsius%" 20, "%temperature:fahrenheit%" 68, "%humidity%" 15,
// "%brightness%" 100. The text wraps at the surface width, lines and block
// centred, in the item's font (no bold or italic) and colour, outlined when
// ShowOutline is on, on black. Once more whole seconds than StayTime have
// passed since Play (200 ms tick) the item has played out and finished is
// posted, once per Play.
#pragma once

#include <QFont>

#include "preview/drawn/drawn_play_form.h"

namespace preview {

class TSensorPlayForm : public TDrawnPlayForm {
    Q_OBJECT
public:
    TSensorPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TSensorPlayForm() override;

    static QString FillTemplate(const QString &Template);

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    int DrawPicture(QPainter &Painter, const QSize &Surface) override;
    void Timer1Timer() override;

private:
    QString Template_;
    bool ShowOutline_ = false;
    qint32 OutlineColor_ = 0;
    QFont Font_;
    qint32 FontColor_ = 0;
};

}  // namespace preview
