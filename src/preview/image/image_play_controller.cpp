/*
 * Runs one entry effect at a time on a widget it does not own. Start fixes the two pictures and
 * resets the progress; each timer tick then goes through Tick and Step to CommonStep or BlinkStep,
 * which write into Frame_, and the event filter paints that frame. DrawnProgress_ doubles as the
 * end mark: -1 means that the final picture stands and nothing more is to be drawn. Completed_
 * limits the finish event to one for each Start.
 */
#include "preview/image/image_play_controller.h"

#include <QCoreApplication>
#include <QPainter>
#include <QWidget>

#include <cmath>

#include "core/clock.h"
#include "core/clock_timer.h"
#include "core/date_time_text.h"
#include "preview/image/image_effect_frames.h"

namespace preview {

namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB888;
// Keeps the progress moving at speed 0, so that the effect still ends.
constexpr double kMinimumStep = 0.001;

}  // namespace

TImagePlayController::TImagePlayController(QWidget *Control, core::TClock &Clock)
    : Control_(Control), Clock_(Clock), Timer_(std::make_unique<core::TClockTimer>())
{
    Timer_->SetInterval(30);
    connect(Timer_.get(), &core::TClockTimer::Timeout, this, [this] { Tick(); });
    Control_->installEventFilter(this);
}

TImagePlayController::~TImagePlayController()
{
    // Control_ must still be alive here. It is when the controller is a member of the widget's own
    // class, since members are destroyed before the QWidget base.
    Timer_->Stop();
    Control_->removeEventFilter(this);
}

void TImagePlayController::SetSpeed(double EntrySpeed)
{
    if (EntrySpeed == Speed_)
        return;
    const double e = std::max(0.0, EntrySpeed);
    Speed_ = e * std::sqrt(e);
}

bool TImagePlayController::Running() const { return Timer_->IsActive(); }

QImage TImagePlayController::Blank() const
{
    QImage picture(Control_->size(), kFormat);
    picture.fill(Qt::black);
    return picture;
}

void TImagePlayController::Start(const QImage &Picture)
{
    // From has no size only before the first usable Start, which therefore begins from black;
    // later ones begin from a copy of the current frame.
    if (FromPicture_.width() > 0 && FromPicture_.height() > 0)
        FromPicture_ = Frame_.copy();
    else
        FromPicture_ = Blank();
    ToPicture_ = Picture.convertToFormat(kFormat);
    // The copied frame can itself be empty if the widget had no size before, so the size is
    // checked again.
    if (FromPicture_.width() <= 0 || FromPicture_.height() <= 0)
        FromPicture_ = Blank();
    if (Frame_.width() <= 0 || Frame_.height() <= 0)
        Frame_ = Blank();
    Progress_ = 0;
    // Clears the -1 a finished effect may have left; with it the new effect would count as over on
    // its first tick.
    DrawnProgress_ = 0;
    BlinkPhase_ = -1;
    Completed_ = false;
    Generation_ = NewGeneration();
    StartTime_ = Clock_.SteadyMilliseconds();
    Timer_->Start();
}

void TImagePlayController::Stop()
{
    Timer_->Stop();
    Completed_ = true;
    Generation_ = NewGeneration();
}

void TImagePlayController::Resize() { Frame_ = Blank(); }

bool TImagePlayController::Tick()
{
    bool Done = false;
    const bool drew = Step(Done);
    if (drew)
        Control_->update();
    // Step reports Done again on the ticks after the end, so the stay can run out long after the
    // effect. The division drops the fraction: a StayTime of 5 is met from 5000 ms on.
    if (Done && !Completed_ && (Clock_.SteadyMilliseconds() - StartTime_) / 1000 >= StayTime_) {
        Completed_ = true;
        QCoreApplication::postEvent(Control_, new TGenerationEvent(WM_EFFECTDONE, Generation_));
    }
    return drew;
}

bool TImagePlayController::Step(bool &Done)
{
    if (ToPicture_.width() <= 0 || ToPicture_.height() <= 0) {
        Done = true;
        return false;
    }
    switch (Effect_) {
    case 1:
        Done = true;
        // To is already in the frame; only the stay is still being waited for.
        if (DrawnProgress_ < 0)
            return false;
        // From shows only where To does not cover the frame.
        if (ToPicture_.width() < Frame_.width() || ToPicture_.height() < Frame_.height())
            CopyRect(FromPicture_, FromPicture_.rect(), Frame_, QPoint(0, 0));
        CopyRect(ToPicture_, ToPicture_.rect(), Frame_, QPoint(0, 0));
        DrawnProgress_ = -1;
        return true;
    case 3:
        return BlinkStep(Done);
    default:
        if (Effect_ == 2 || (Effect_ >= 4 && Effect_ <= 24))
            return CommonStep(Done);
        return false;
    }
}

double TImagePlayController::StepSize(int W, int H) const
{
    // The step is the effect's full distance times s / 4000, so the duration does not depend on
    // the picture size. With H = 400 and s = 8 a fly-in from the top moves 0.8 rows a tick and
    // takes 500 ticks. Effects 16 to 19 move two edges over half the distance each, and the blinds
    // cover one strip, an eighth.
    const double s = Speed_;
    const double L = W < H ? H : W;
    switch (Effect_) {
    case 2:
        return s / 100;
    case 4: case 5: case 12: case 13:
        return H * s / 4000;
    case 6: case 7: case 14: case 15:
        return W * s / 4000;
    case 16: case 17:
        return H * s / 4000 / 2;
    case 18: case 19:
        return W * s / 4000 / 2;
    case 20:
        return H * s / 4000 / 8;
    case 21:
        return W * s / 4000 / 8;
    case 23:
        return double(core::RoundHalfEven(std::sqrt(double(W) * W + double(H) * H))) * s / 4000;
    default:  // 8 to 11, 22, 24
        return L * s / 4000;
    }
}

double TImagePlayController::End(int W, int H) const
{
    // The cases must match the distances in StepSize, or the duration of an effect would change.
    switch (Effect_) {
    case 2:
        return 100;
    case 4: case 5: case 12: case 13:
        return H;
    case 6: case 7: case 14: case 15:
        return W;
    case 16: case 17:
        return H / 2.0;
    case 18: case 19:
        return W / 2.0;
    case 20:
        return double(core::RoundHalfEven(H / 8.0));
    case 21:
        return double(core::RoundHalfEven(W / 8.0));
    case 23:
        return double(core::RoundHalfEven(std::sqrt(double(W) * W + double(H) * H)));
    default:  // 8 to 11, 22, 24
        return W < H ? H : W;
    }
}

bool TImagePlayController::CommonStep(bool &Done)
{
    const int W = ToPicture_.width();
    const int H = ToPicture_.height();
    if (DrawnProgress_ < 0) {
        Done = true;
        return false;
    }
    Progress_ += std::max(StepSize(W, H), kMinimumStep);
    const double end = End(W, H);
    // CornerSize caps the progress running on, so later ticks redraw the whole of To.
    if (Effect_ >= 8 && Effect_ <= 11) {
        // The corner flights test their end on the rounded progress and let it run on.
        if (core::RoundHalfEven(Progress_) >= qint64(end)) {
            DrawnProgress_ = -1;
            Done = true;
        }
    } else if (Progress_ >= end) {
        Progress_ = end;
        DrawnProgress_ = -1;
        Done = true;
        // Rounded halves, strips and masks may not reach each pixel, so these effects close with a
        // full copy. Returning here keeps DrawnProgress_ at -1, and the next tick stops at the
        // top.
        if (Effect_ >= 16) {
            CopyRect(ToPicture_, ToPicture_.rect(), Frame_, QPoint(0, 0));
            return true;
        }
    }
    if (DrawnProgress_ == Progress_)
        return false;
    const int p = int(core::RoundHalfEven(Progress_));
    const bool drew = Effect_ == 2 ? FadeFrame(FromPicture_, ToPicture_, p, Frame_)
                                   : (DrawEffectFrame(Effect_, p, FromPicture_, ToPicture_, Mask_, Frame_), true);
    // This also overwrites a -1 set above, which is why effects 2 and 4 to 15 come through here
    // again after their end.
    DrawnProgress_ = p;
    return drew;
}

bool TImagePlayController::BlinkStep(bool &Done)
{
    // One blink cycle runs from 0 to 100, with the picture up to 70 and black above it. At s = 100
    // the step is 1, so a full cycle has 71 ticks of picture and 29 of black.
    Progress_ += std::max(Speed_ / 100, kMinimumStep);
    if (Progress_ >= 100)
        Progress_ = 0;
    const int phase = Progress_ <= 70 ? 0 : 1;
    if (phase == BlinkPhase_)
        return false;
    BlinkPhase_ = phase;
    // The new image has undefined content, but both branches below fill all of it.
    if (Frame_.size() != ToPicture_.size())
        Frame_ = QImage(ToPicture_.size(), kFormat);
    if (phase == 0)
        CopyRect(ToPicture_, ToPicture_.rect(), Frame_, QPoint(0, 0));
    else
        Frame_.fill(Qt::black);
    // Since Done is set only at a phase change, the end of the stay waits for the next one.
    Done = true;
    return true;
}

bool TImagePlayController::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Control_) {
        if (e->type() == QEvent::Paint) {
            QPainter painter(Control_);
            painter.drawImage(0, 0, Frame_);
            // Returning true keeps the event from the widget, whose own painting would otherwise
            // follow over the frame.
            return true;
        }
        if (e->type() == QEvent::Resize)
            Resize();
    }
    return QObject::eventFilter(watched, e);
}

}  // namespace preview
