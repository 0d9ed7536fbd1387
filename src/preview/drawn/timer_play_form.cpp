/*
 * Shows the distance between now and a target day as text. PlayItem reads the item into the
 * fields, computes Seconds_ and draws the first picture. From then on each tick computes the
 * seconds anew, and DrawPicture works only from the stored fields, so Seconds_ has to be updated
 * before RenderPicture is called.
 */
#include "preview/drawn/timer_play_form.h"

#include <QPainter>

#include <cstdlib>

#include "core/clock.h"
#include "core/date_time_text.h"
#include "model/play_item.h"

namespace preview {

TTimerPlayForm::TTimerPlayForm(const TPlayContext &Context, bool Mute, int ZoomPercent)
    : TDrawnPlayForm(Context, Mute, ZoomPercent, QStringLiteral("Timer..."), 200)
{
}

TTimerPlayForm::~TTimerPlayForm() = default;

double TTimerPlayForm::ReadTarget(const QString &FileName)
{
    bool ok = false;
    const double days = FileName.trimmed().toDouble(&ok);
    return ok ? days : 0.0;
}

QString TTimerPlayForm::FillTemplate(const QString &Template, qint64 S)
{
    // S = 90061 gives 1 for each of the four placeholders: 86400 + 3600 + 60 + 1. The inserted
    // digits cannot form a new placeholder for a later replacement.
    QString text = Template;
    text.replace(QLatin1String("%d"), QString::number(S / 86400), Qt::CaseInsensitive);
    text.replace(QLatin1String("%h"), QString::number((S / 3600) % 24), Qt::CaseInsensitive);
    text.replace(QLatin1String("%m"), QString::number((S / 60) % 60), Qt::CaseInsensitive);
    text.replace(QLatin1String("%s"), QString::number(S % 60), Qt::CaseInsensitive);
    return text;
}

qint64 TTimerPlayForm::ComputeSeconds() const
{
    // Both times are rounded to whole milliseconds before subtracting, so that a floating-point
    // error in the day fraction cannot turn 5000 ms into 4999 and lose a second. Truncation shows
    // 0 from 999 ms before the target to 999 ms after it.
    const qint64 target = core::RoundHalfEven(Target_ * 86400000.0);
    const qint64 now = core::RoundHalfEven(core::Clock().Now() * 86400000.0);
    return std::llabs(target - now) / 1000;
}

void TTimerPlayForm::PlayItem(model::TWindowItem &WindowItem, const model::TPlayItem &PlayItem)
{
    ReadOrientation(WindowItem);
    StartStay(PlayItem.StayTime());
    Target_ = ReadTarget(PlayItem.FileName());
    Template_ = PlayItem.InternalText();
    Font_ = PlayerFont(PlayItem.FontName(), PlayItem.FontSize(), PlayItem.FontBold(), PlayItem.FontItalic());
    FontColor_ = PlayItem.FontColor();
    Seconds_ = ComputeSeconds();
    Timer1().Start();
    RenderPicture();
}

void TTimerPlayForm::StopItem() { Timer1().Stop(); }

void TTimerPlayForm::Timer1Timer()
{
    Timer1().Stop();
    if (!StayOver()) {
        const qint64 seconds = ComputeSeconds();
        // A resize alone must redraw too, as the second may not have changed since the last
        // picture.
        if (seconds != Seconds_ || Resized_) {
            Resized_ = false;
            Seconds_ = seconds;
            RenderPicture();
        }
    }
    Timer1().Start();
}

void TTimerPlayForm::Resized() { Resized_ = true; }

int TTimerPlayForm::DrawPicture(QPainter &Painter, const QSize &Surface)
{
    Painter.fillRect(QRect(QPoint(0, 0), Surface), Qt::black);
    if (!Template_.isEmpty())
        DrawCentredText(Painter, Surface, FillTemplate(Template_, Seconds_), Font_, FontColor_, false, 0);
    return 0;
}

}  // namespace preview
