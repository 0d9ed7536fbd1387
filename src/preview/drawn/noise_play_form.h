// The player of noise items (kind 31): a sound-level gauge with the fixed
// sample reading "36.9" (the editor has no instrument), on black, redrawn on a
// 200 ms tick once at least one whole second has passed since the last
// redraw. A noise item has no end: the player never posts finished.
//
// Geometry on a surface W x H (R rounds halves to even, / truncates): centre
// (W / 2, R(1.36 W + H / 4)), radii R(1.36 W + H / 8) and R(1.36 W - H / 8);
// 61 ticks of pen width 2, 0.6 degrees apart from -18 to +18 degrees (0-4
// green, 5-40 white, 41-60 red); labels "30", "60" and "90" above ticks 0, 40
// and 60; " A " and "dB" and the reading in their boxes. Label fonts are the
// item's font name at a cell height (ascent plus descent) of H / 8, the
// reading's at H / 4, in the item's colour. Shapes without antialiasing.
#pragma once

#include <QFont>

#include "preview/drawn/drawn_play_form.h"

namespace preview {

class TNoisePlayForm : public TDrawnPlayForm {
    Q_OBJECT
public:
    TNoisePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent);
    ~TNoisePlayForm() override;

    struct TGauge {
        int CenterX, CenterY, OuterRadius, InnerRadius;
        // The outer and inner end of tick i (0 to 60).
        QLine Tick(int i) const;
    };
    static TGauge Gauge(const QSize &Surface);
    // The largest font of the family whose ascent plus descent is at most Height.
    static QFont CellHeightFont(const QString &Family, int Height);

protected:
    void PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem) override;
    void StopItem() override;
    int DrawPicture(QPainter &Painter, const QSize &Surface) override;
    void Timer1Timer() override;

private:
    QString FontName_;
    qint32 FontColor_ = 0;
    qint64 LastRedrawTick_ = 0;
};

}  // namespace preview
