/*
 * Shows one picture enlarged in a window that fades in on a timer. The constructor sets the size,
 * position and first opacity and starts the timer; each tick raises the opacity until it is full,
 * then the timer stops. Painting stretches the image over the whole window and knows nothing of
 * the fade.
 */
#include "snapshot_enlarge_form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include "core/clock_timer.h"
#include "monitor_pictures.h"

namespace monitor {

TSnapshotEnlargeForm::TSnapshotEnlargeForm(QWidget *owner, const QImage &bitmap, int wallWidth, int wallHeight)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), bitmap_(bitmap)
{
    setObjectName(QStringLiteral("TSnapshotEnlargeForm"));
    setFixedSize(wallWidth * 2 / 3, wallHeight * 2 / 3);
    // rect() must have its final size by now: on a 1920x1080 screen a 1280x720 window lands at
    // (320, 180).
    if (QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    setWindowOpacity(opacity_ / 255.0);

    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoRaise(true);
    Image1->setIcon(ClosePicture());
    Image1->setIconSize(QSize(25, 25));
    Image1->setFixedSize(25, 25);
    Image1->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    connect(Image1, &QToolButton::clicked, this, &TSnapshotEnlargeForm::Image1Click);

    timer1_ = new core::TClockTimer(this);
    timer1_->SetInterval(FadeInterval);
    connect(timer1_, &core::TClockTimer::Timeout, this, [this] { Timer1Timer(); });
    timer1_->Start();
}

void TSnapshotEnlargeForm::Timer1Timer()
{
    // From 100, ten ticks reach 250; the eleventh would give 265, so it sets 255 and stops the
    // timer.
    if (opacity_ + 15 > 254) {
        opacity_ = 255;
        timer1_->Stop();
    } else {
        opacity_ += 15;
    }
    setWindowOpacity(opacity_ / 255.0);
}

void TSnapshotEnlargeForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!bitmap_.isNull())
        painter.drawImage(rect(), bitmap_);
    QPen frame(Qt::gray, 10, Qt::DashLine);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
}

void TSnapshotEnlargeForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Qt holds back a hidden widget's resize event until it is shown, so Image1 exists here
    // although the constructor sets the size first.
    Image1->move(width() - Image1->width(), 0);
}

}  // namespace monitor
