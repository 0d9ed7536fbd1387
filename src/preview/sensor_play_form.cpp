/*
 * Shows a text with fixed sample readings in place of its sensor placeholders, centred both ways.
 * Starting an item copies what drawing needs, notes the start time and starts the timer; the ticks
 * report the end once the stay time is over.
 */
#include "preview/sensor_play_form.h"

#include <QPainter>

#include "core/clock.h"
#include "model/play_item.h"
#include "render/draw_text.h"

namespace preview {

TSensorPlayForm::TSensorPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TDrawnPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Sensor..."), 200)
{
}

TSensorPlayForm::~TSensorPlayForm() = default;

QString TSensorPlayForm::FillTemplate(const QString &Template)
{
    QString text = Template;
    // Matching ignores case, and the closing percent sign keeps %temperature% from matching inside
    // the longer forms: "%Temperature:Fahrenheit% F" becomes "68 F". Any other placeholder stays
    // as typed.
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
    ReadOrientation(WindowItem);
    Template_ = PlayItem.InternalText();
    ShowOutline_ = PlayItem.ShowOutline();
    OutlineColor_ = PlayItem.OutlineColor();
    Font_ = PlayerFont(PlayItem.FontName(), PlayItem.FontSize());
    FontColor_ = PlayItem.FontColor();
    StayTime_ = PlayItem.StayTime();
    StartTick_ = core::Clock().SteadyMilliseconds();
    Finished_ = false;
    Timer1().Start();
    RenderPicture();
}

void TSensorPlayForm::StopItem() { Timer1().Stop(); }

void TSensorPlayForm::Timer1Timer()
{
    // Whole seconds must exceed StayTime: at 10, 10999 ms are not enough and 11000 ms are.
    // Finished_ keeps later ticks from reporting again, as the timer runs until StopItem.
    if (!Finished_ && (core::Clock().SteadyMilliseconds() - StartTick_) / 1000 > StayTime_) {
        Finished_ = true;
        NotifyFinished();
    }
}

int TSensorPlayForm::DrawPicture(QPainter &Painter, const QSize &Surface)
{
    using render::TDrawText;
    if (Template_.isEmpty())
        return 0;
    const TDrawText text(FillTemplate(Template_), Font_, Surface.width(),
                         TDrawText::dtWordBreak | TDrawText::dtEditControl | TDrawText::dtCenter);
    // A text taller than the surface gets a negative top: 260 on a height of 200 gives -30, so
    // both ends overhang alike.
    const int top = (Surface.height() - text.Height()) / 2;
    DrawOutlinedText(Painter, text, QRect(0, top, Surface.width(), Surface.height() - top), FontColor_,
                     ShowOutline_, OutlineColor_);
    return 0;
}

}  // namespace preview
