/*
 * Shows a text standing still, scrolling left on a line or rising page by page, and reports when
 * it is over. PlayItem reads the item, lays the text out and draws the first frame; Timer1Timer
 * then moves Position_, draws again and checks for the end. Wrapped_ serves the standing and
 * rising modes, Lines_ the leftward one. StartTime_ times the stay in mode 0 and the pauses in
 * mode 3.
 */
#include "preview/text/text_file_play_form.h"

#include "core/clock.h"
#include "core/date_time_text.h"
#include "model/play_item.h"
#include "preview/text/text_source.h"

namespace preview {

using render::TDrawText;

TTextFilePlayForm::TTextFilePlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TTextPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Text File..."))
{
}

TTextFilePlayForm::~TTextFilePlayForm() = default;

unsigned TTextFilePlayForm::AlignFlag() const
{
    switch (Align_) {
    case 1:
        return TDrawText::dtCenter;
    case 2:
        return TDrawText::dtRight;
    default:
        return TDrawText::dtLeft;
    }
}

void TTextFilePlayForm::PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    Timer1().Stop();
    Text_ = TTextSource::Text(PlayItem);
    Align_ = PlayItem.Align();
    SetBackground({PlayItem.BackgroundMode(), PlayItem.BackgroundColor1(), PlayItem.BackgroundColor1(),
                   PlayItem.BackgroundImage()});
    MoveMode_ = PlayItem.MoveDirection();
    StayTime_ = PlayItem.StayTime();
    ReadScreenAndFont(WindowItem, PlayItem);
    Step_ = double(PlayItem.MoveSpeed() * ZoomPercent()) / 2000;
    // This call and Relayout use RenderSize, which depends on the orientation, and Relayout also
    // needs the font, so ReadScreenAndFont has to come before both.
    PrepareBackground();
    Relayout();
    TextWidth_ = TDrawText(Text_, Font(), 0, TDrawText::dtSingleLine).Width();
    TextHeight_ = Wrapped_.Height();
    const QSize size = RenderSize();
    switch (MoveMode_) {
    case 2:
        Position_ = size.width();
        break;
    case 3:
        Position_ = size.height();
        break;
    default:
        // A text 800 high in a frame of 600 starts at -100, cut equally at top and bottom.
        Position_ = (size.height() - TextHeight_) / 2;
        break;
    }
    Outline_ = {PlayItem.ShowOutline(), PlayItem.OutlineColor()};
    StartTime_ = Context().Clock->SteadyMilliseconds();
    PageCount_ = 0;
    RenderText();
    update();
    Timer1().Start();
}

void TTextFilePlayForm::StopItem() { Timer1().Stop(); }

void TTextFilePlayForm::Relayout()
{
    Wrapped_ = TDrawText(Text_, Font(), RenderSize().width(),
                         TDrawText::dtWordBreak | TDrawText::dtEditControl | AlignFlag());
    Lines_ = TDrawText(Text_, Font(), 0, AlignFlag());
}

void TTextFilePlayForm::RenderText()
{
    const QSize size = RenderSize();
    // Rounded for drawing alone: if Position_ itself were rounded, a step of 0.4 would never move
    // the text.
    const int p = int(core::RoundHalfEven(Position_));
    if (MoveMode_ == 2) {
        const int top = (size.height() - TextHeight_) / 2;
        RenderFrame(&Lines_, QRect(p, top, TextWidth_, size.height() - top), Outline_);
    } else {
        RenderFrame(&Wrapped_, QRect(0, p, size.width(), TextHeight_), Outline_);
    }
}

void TTextFilePlayForm::Timer1Timer()
{
    const qint64 now = Context().Clock->SteadyMilliseconds();
    switch (MoveMode_) {
    case 0:
        // The division drops the fraction, so StayTime 5 still holds at 5999 ms and ends from 6000
        // ms.
        if ((now - StartTime_) / 1000 > StayTime_) {
            NotifyFinished();
            Timer1().Stop();
        }
        break;
    case 2:
        Position_ -= Step_;
        break;
    case 3:
        // At a client height of 600 the pauses fall just past 0, -600 and -1200. The early return
        // leaves frame and position untouched, and since StartTime_ restarts here, the scroll to
        // the next page counts towards its pause.
        if (Position_ < -double(height()) * PageCount_) {
            if ((now - StartTime_) / 1000 < StayTime_)
                return;
            ++PageCount_;
            StartTime_ = now;
        }
        Position_ -= Step_;
        break;
    default:
        break;
    }
    RenderText();
    update();
    if ((MoveMode_ == 3 && Position_ + TextHeight_ < 0) || (MoveMode_ == 2 && Position_ + TextWidth_ < 0)) {
        NotifyFinished();
        Timer1().Stop();
    }
}

}  // namespace preview
