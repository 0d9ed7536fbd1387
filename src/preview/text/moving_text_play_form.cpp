/*
 * Moves text across a frame on timer ticks, or changes it in place. Modes 1 and 2 run the whole
 * text as one line to the left or right; modes 0, 3 and 4 show Lines_ one entry at a time: still,
 * rising from below or dropping from above. PlayItem prepares text, background and start position;
 * each tick then advances the position, renders and tests whether the item is over by passes or by
 * time.
 */
#include "preview/text/moving_text_play_form.h"

#include <algorithm>

#include "core/clock.h"
#include "core/date_time_text.h"
#include "model/play_item.h"

namespace preview {

using render::TDrawText;

namespace {

constexpr unsigned kLineFormat = TDrawText::dtVCenter | TDrawText::dtSingleLine;
constexpr unsigned kWordFormat = TDrawText::dtCenter | TDrawText::dtVCenter | TDrawText::dtSingleLine;

}  // namespace

TMovingTextPlayForm::TMovingTextPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent,
                                         const QString &Caption)
    : TTextPlayForm(Context, Mute, ZoomPercent, Caption)
{
    // The timer runs from construction on; Playing_ decides whether a tick does anything.
    Timer1().Start();
}

TMovingTextPlayForm::~TMovingTextPlayForm() = default;

void TMovingTextPlayForm::PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    TSetup setup = Setup(PlayItem);
    ReadScreenAndFont(WindowItem, PlayItem);
    MoveMode_ = setup.MoveMode;
    StayTime_ = PlayItem.StayTime();
    PlayTimeType_ = PlayItem.PlayTimeType();
    if (setup.Step)
        Step_ = *setup.Step;
    Text_ = setup.Text;
    Lines_ = setup.Lines;
    SetBackground({PlayItem.BackgroundMode(), PlayItem.BackgroundColor1(), PlayItem.BackgroundColor2(),
                   PlayItem.BackgroundImage()});
    PrepareBackground();
    const qint64 now = Context().Clock->SteadyMilliseconds();
    if (PlayTimeType_ == 0) {
        RepeatTimes_ = PlayItem.RepeatTimes();
        PlayedCount_ = 0;
    } else if (PlayTimeType_ == 1) {
        EndTime_ = now + qint64(PlayItem.PlayTime()) * 1000;
    }
    // The order matters: the line is measured in the font just read, and Restart needs the
    // measured width for its start in mode 2.
    Relayout();
    if (MoveMode_ == 1 || MoveMode_ == 2) {
        TextWidth_ = Line_.Width();
        TextHeight_ = Line_.LineHeight();
    } else {
        TextWidth_ = 0;
    }
    Outline_ = setup.Outline;
    Restart();
    Playing_ = true;
}

void TMovingTextPlayForm::StopItem() { Playing_ = false; }

void TMovingTextPlayForm::Relayout()
{
    Line_ = TDrawText(Text_, Font(), 0, kLineFormat);
    // Forces Word() to lay out again, since text or font may have changed under the same index.
    WordIndex_ = -1;
}

// Lays out an entry once and reuses it while LineIndex_ stays the same. LineIndex_ must lie within
// Lines_, which RenderText checks first.
const TDrawText &TMovingTextPlayForm::Word()
{
    if (WordIndex_ != LineIndex_) {
        Word_ = TDrawText(Lines_[LineIndex_], Font(), 0, kWordFormat);
        WordIndex_ = LineIndex_;
    }
    return Word_;
}

void TMovingTextPlayForm::Restart()
{
    const QSize size = RenderSize();
    switch (MoveMode_) {
    case 1:
        Position_ = size.width();
        break;
    case 2:
        Position_ = -TextWidth_;
        break;
    case 3:
        Position_ = size.height();
        break;
    case 4:
        Position_ = -size.height();
        break;
    default:
        break;
    }
    LineIndex_ = 0;
    NextLineTime_ = Context().Clock->SteadyMilliseconds() + qint64(StayTime_) * 1000;
}

void TMovingTextPlayForm::NextWord(qint64 now, bool &passEnded)
{
    if (now < NextLineTime_)
        return;
    ++LineIndex_;
    // Added to the old deadline, not to now, so late ticks do not add up: with StayTime 5, a
    // deadline of 5000 met at 5040 is followed by 10000.
    NextLineTime_ += qint64(StayTime_) * 1000;
    if (MoveMode_ == 3)
        Position_ = RenderSize().height();
    else if (MoveMode_ == 4)
        Position_ = -RenderSize().height();
    passEnded = LineIndex_ >= Lines_.size();
}

void TMovingTextPlayForm::Timer1Timer()
{
    if (!Playing_)
        return;
    const qint64 now = Context().Clock->SteadyMilliseconds();
    bool passEnded = false;
    switch (MoveMode_) {
    case 0:
        NextWord(now, passEnded);
        break;
    case 1:
        Position_ -= Step_;
        passEnded = Position_ + TextWidth_ < 0;
        break;
    case 2:
        Position_ += Step_;
        passEnded = Position_ > RenderSize().width();
        break;
    case 3:
        if (Position_ > 0)
            Position_ = std::max(0.0, Position_ - Step_);
        NextWord(now, passEnded);
        break;
    case 4:
        if (Position_ < 0)
            Position_ = std::min(0.0, Position_ + Step_);
        NextWord(now, passEnded);
        break;
    default:
        break;
    }
    // Comes before rendering, as LineIndex_ may have run past the last entry and nothing would be
    // drawn for a tick.
    if (passEnded)
        Restart();
    RenderText();
    update();
    bool ended = false;
    if (PlayTimeType_ == 0) {
        if (passEnded)
            ended = ++PlayedCount_ >= RepeatTimes_;
    } else if (PlayTimeType_ == 1) {
        ended = now > EndTime_;
    }
    if (ended) {
        // Cleared before notifying, so that a PlayItem run from within the notification keeps its
        // own Playing_.
        Playing_ = false;
        NotifyFinished();
    }
}

void TMovingTextPlayForm::RenderText()
{
    const QSize size = RenderSize();
    // Only the drawn position is rounded; Position_ keeps its fraction, so steps below one pixel
    // still add up.
    const int p = int(core::RoundHalfEven(Position_));
    const bool word = LineIndex_ >= 0 && LineIndex_ < Lines_.size();
    switch (MoveMode_) {
    case 0:
        if (word)
            RenderFrame(&Word(), QRect(QPoint(0, 0), size), Outline_);
        break;
    case 1:
    case 2:
        // The width makes up for p, keeping the right edge at the frame's: p -50 in a 400 wide
        // frame gives 450.
        RenderFrame(&Line_, QRect(p, 0, size.width() - p, size.height()), Outline_);
        break;
    case 3:
    case 4:
        if (word)
            RenderFrame(&Word(), QRect(QPoint(0, p), size), Outline_);
        break;
    default:
        break;
    }
}

}  // namespace preview
