/*
 * Draws a fixed sound-level gauge whose sizes follow from the surface alone. PlayItem takes over
 * the item's font name and colour, renders once and starts the timer, whose ticks render again at
 * most once a second. DrawPicture computes the gauge geometry, draws the ticks and their labels
 * along the arc and then fills the boxes below, with fonts fitted to the surface height.
 */
#include "preview/drawn/noise_play_form.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

#include "core/clock.h"
#include "core/date_time_text.h"
#include "model/play_item.h"
#include "render/color_value.h"
#include "render/draw_text.h"

namespace preview {

namespace {

int R(double value) { return int(core::RoundHalfEven(value)); }

}  // namespace

TNoisePlayForm::TNoisePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TDrawnPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Noise..."), 200)
{
}

TNoisePlayForm::~TNoisePlayForm() = default;

// The centre lies far below the surface, so only the top of a large circle shows. On 800 x 480 it
// is (400, 1208) with radii 1148 and 1028, which puts the arc's top at 60 and the inner ends of
// the ticks there at 180.
TNoisePlayForm::TGauge TNoisePlayForm::Gauge(const QSize &Surface)
{
    const int W = Surface.width();
    const int H = Surface.height();
    return {W / 2, R(1.36 * W + H / 4), R(1.36 * W + H / 8), R(1.36 * W - H / 8)};
}

QLine TNoisePlayForm::TGauge::Tick(int i) const
{
    // Tick 30 points straight up, and tick 40 leans six degrees to the right.
    const double a = (i - 30) * 2 * M_PI / 600;
    return QLine(CenterX + R(std::sin(a) * OuterRadius), CenterY - R(std::cos(a) * OuterRadius),
                 CenterX + R(std::sin(a) * InnerRadius), CenterY - R(std::cos(a) * InnerRadius));
}

// Binary search over pixel sizes from 1 to Height. If no size fits, or Height is zero or less, the
// result is one pixel, since Qt requires a positive pixel size.
QFont TNoisePlayForm::CellHeightFont(const QString &Family, int Height)
{
    QFont font = render::TDrawText::Font(Family, 1, 100);
    int low = 1, high = std::max(1, Height);
    // Cell height grows with the pixel size; take the largest that fits.
    while (low < high) {
        // Rounding up is what ends the loop: with low 4 and high 5, rounding down would test 4
        // again and leave low unchanged forever.
        const int mid = (low + high + 1) / 2;
        font.setPixelSize(mid);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= Height)
            low = mid;
        else
            high = mid - 1;
    }
    font.setPixelSize(low);
    return font;
}

void TNoisePlayForm::PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    ReadOrientation(WindowItem);
    FontName_ = PlayItem.FontName();
    FontColor_ = PlayItem.FontColor();
    // The second is counted from Play, as the picture is drawn right away below.
    LastRedrawTick_ = core::Clock().SteadyMilliseconds();
    Timer1().Start();
    RenderPicture();
}

void TNoisePlayForm::StopItem() { Timer1().Stop(); }

void TNoisePlayForm::Timer1Timer()
{
    // The timer rests while the tick is handled, so any path added here must still reach Start or
    // the ticks cease.
    Timer1().Stop();
    const qint64 tick = core::Clock().SteadyMilliseconds();
    // The division truncates: 999 ms gives 0 and skips the redraw, 1000 ms gives 1.
    if ((tick - LastRedrawTick_) / 1000 >= 1) {
        LastRedrawTick_ = tick;
        RenderPicture();
    }
    Timer1().Start();
}

int TNoisePlayForm::DrawPicture(QPainter &Painter, const QSize &Surface)
{
    using render::TDrawText;
    const int W = Surface.width();
    const int H = Surface.height();
    // This covers whatever background the base class supplied.
    Painter.fillRect(QRect(0, 0, W, H), Qt::black);
    const TGauge gauge = Gauge(Surface);
    for (int i = 0; i <= 60; ++i) {
        const QColor color = i <= 4 ? QColor(0, 128, 0) : i <= 40 ? QColor(Qt::white) : QColor(255, 0, 0);
        Painter.setPen(QPen(color, 2));
        Painter.drawLine(gauge.Tick(i));
    }
    const QColor textColor = render::ColorFromValue(FontColor_);
    Painter.setPen(textColor);
    const QFont small = CellHeightFont(FontName_, H / 8);
    // The width of "30" serves all three labels, so each is shifted left by the same amount.
    const int labelWidth = TDrawText(QStringLiteral("30"), small, 0, TDrawText::dtSingleLine).Width();
    // The angles are those of the ticks: 1.9 pi is 18 degrees left of the top, pi / 30 is 6 and pi
    // / 10 is 18 degrees right of it.
    for (const auto &[label, angle] :
         {std::pair{"30", 1.9 * M_PI}, {"60", M_PI / 30}, {"90", M_PI / 10}}) {
        const TDrawText text(QLatin1String(label), small, 0, TDrawText::dtSingleLine);
        const int left = gauge.CenterX + R(std::sin(angle) * gauge.OuterRadius) - labelWidth / 2;
        // Subtracting the text height sets the label's lower edge level with the tick's outer end.
        const int top = gauge.CenterY - R(std::cos(angle) * gauge.OuterRadius) - text.Height();
        text.Draw(Painter, QRect(left, top, text.Width() + 1, text.Height()));
    }
    const unsigned boxFormat = TDrawText::dtCenter | TDrawText::dtVCenter;
    const auto boxed = [&](const QString &label, const QFont &font, const QRect &box) {
        TDrawText(label, font, box.width(), boxFormat).Draw(Painter, box);
    };
    // QRect includes both corner points, hence the - 1. At height 480 this box covers rows 240 to
    // 299 and the next one 300 to 359.
    boxed(QStringLiteral(" A "), small, QRect(QPoint(5 * W / 8, H / 2), QPoint(7 * W / 8, 5 * H / 8 - 1)));
    boxed(QStringLiteral("dB"), small, QRect(QPoint(5 * W / 8, 5 * H / 8), QPoint(7 * W / 8, 6 * H / 8 - 1)));
    boxed(QStringLiteral("36.9"), CellHeightFont(FontName_, H / 4),
          QRect(QPoint(W / 8, H / 2), QPoint(6 * W / 8, 6 * H / 8 - 1)));
    return 0;
}

}  // namespace preview
