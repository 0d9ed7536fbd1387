/*
 * Shows a text template filled with fixed readings until its stay is over. PlayItem copies the
 * item's settings, starts the stay and the timer and renders once; the ticks then only check the
 * stay, because the picture does not change with time.
 */
#include "preview/drawn/sensor_play_form.h"

#include <QPainter>

#include "model/play_item.h"

namespace preview {

TSensorPlayForm::TSensorPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TDrawnPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Sensor..."), 200)
{
}

TSensorPlayForm::~TSensorPlayForm() = default;

// Each placeholder includes its closing percent sign, so "%temperature%" does not touch
// "%temperature:celsius%". "%Humidity% %" becomes "15 %".
QString TSensorPlayForm::FillTemplate(const QString &Template)
{
    QString text = Template;
    for (const auto &[placeholder, value] : {std::pair{"%temperature%", "20"},
                                             {"%temperature:celsius%", "20"},
                                             {"%temperature:fahrenheit%", "68"},
                                             {"%humidity%", "15"},
                                             {"%brightness%", "100"}})
        text.replace(QLatin1String(placeholder), QLatin1String(value), Qt::CaseInsensitive);
    return text;
}

void TSensorPlayForm::PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    // The orientation must be known before RenderPicture, which sizes the surface by it.
    ReadOrientation(WindowItem);
    Template_ = PlayItem.InternalText();
    ShowOutline_ = PlayItem.ShowOutline();
    OutlineColor_ = PlayItem.OutlineColor();
    Font_ = PlayerFont(PlayItem.FontName(), PlayItem.FontSize());
    FontColor_ = PlayItem.FontColor();
    StartStay(PlayItem.StayTime());
    Timer1().Start();
    RenderPicture();
}

void TSensorPlayForm::StopItem() { Timer1().Stop(); }

// The answer is not needed here. Ticks go on after the end until StopItem, and StayOver keeps them
// from posting finished again.
void TSensorPlayForm::Timer1Timer() { StayOver(); }

int TSensorPlayForm::DrawPicture(QPainter &Painter, const QSize &Surface)
{
    // An empty template leaves the plain background.
    if (!Template_.isEmpty())
        DrawCentredText(Painter, Surface, FillTemplate(Template_), Font_, FontColor_, ShowOutline_, OutlineColor_);
    return 0;
}

}  // namespace preview
